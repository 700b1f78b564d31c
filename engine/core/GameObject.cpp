/*
 * Keeps an object's effective active flag in step with its own flag and its parent's, and passes
 * each change on to its components. SetActive changes the own flag, the new state runs down the
 * transform tree, and only then do components hear of it. Attached components are owned here and
 * also registered with the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

World& GameObject::GetWorld() const { return scene_->GetWorld(); }

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.Parent(); t; t = t->Parent()) path = t->GetGameObject().Name() + "/" + path;
    return path;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Owner, list entry and scene tracking are all in place before Activate runs.
    scene_->Track(c);
    if (activeInHierarchy_) c.Activate();
    return c;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Update the flags of the whole subtree first, so callbacks see a consistent hierarchy.
    std::vector<GameObject*> changed;
    auto refresh = [&changed](GameObject& o, auto& self) -> void {
        const Transform* parent = o.transform_.Parent();
        const bool active = o.activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
        // An unchanged flag ends the descent, because descendants depend on it and on their own
        // flags only. Activating a child under an inactive parent therefore notifies nobody.
        if (active == o.activeInHierarchy_) return;
        o.activeInHierarchy_ = active;
        changed.push_back(&o);
        for (Transform* child : o.transform_.Children()) self(child->GetGameObject(), self);
    };
    refresh(*this, refresh);

    // Callbacks may destroy objects later in the list, so they are held as Refs and skipped once
    // null.
    std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
    for (auto& ref : refs) {
        GameObject* o = ref.Get();
        if (!o) continue;
        if (o->activeInHierarchy_) o->ActivateComponents();
        else o->DeactivateComponents();
    }
}

void GameObject::ActivateComponents() {
    // The size and flag are read again on each pass, since Activate may attach components or
    // deactivate this object.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->Activate();
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        c.Deactivate();
        c.OnDeactivatedOrDestroyed.Invoke();
    }
}

} // namespace engine
