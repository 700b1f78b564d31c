/*
 * Stores only the local pose and works out world values by walking up the parent chain on each
 * call, so moving a parent needs no update of its children. World setters convert back to local
 * against the current parent. A transform is listed either in its parent's children or in the
 * scene's roots, and reparenting moves it between those lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Leaves the transform in neither list, so the caller must insert it again, as SetParent does.
void Transform::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else {
        owner_->GetScene().RemoveRoot(*this);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is also true for the transform itself, so this refuses self-parenting too.
    if (parent && parent->IsChildOf(*this)) return; // would make a cycle
    // Read before detaching, because these values are derived through the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    else owner_->GetScene().AddRoot(*this);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.f);
        // Divides per axis: world scale 6 under parent scale 2 gives local 3. A zero parent axis
        // gives 0 instead of a division by zero.
        localScale_ = Vec3(parentScale.x != 0.f ? worldScale.x / parentScale.x : 0.f,
                           parentScale.y != 0.f ? worldScale.y / parentScale.y : 0.f,
                           parentScale.z != 0.f ? worldScale.z / parentScale.z : 0.f);
    }
    owner_->RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : owner_->GetScene().Roots();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : owner_->GetScene().roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : owner_->GetScene().Roots();
    // The size still counts this transform; with three siblings, 3 is clamped to 2, the end.
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An empty path returns this transform. Among children sharing a name only the first is followed,
// without backtracking if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->owner_->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Mat4 Transform::LocalToWorldMatrix() const {
    const Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const Vec3& worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::SetRotation(const Quat& worldRotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * worldRotation : worldRotation);
}

void Transform::SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorldMatrix() * Vec4(local, 1.f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocalMatrix() * Vec4(world, 1.f)); }

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    SetRotation(math::LookRotation(worldTarget - Position(), up, Rotation()));
}

} // namespace engine
