#pragma once
// A named object in the scene: a transform, an active flag and a list of components.
// Create objects through Scene::CreateObject or Scene::Instantiate.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Physics layer (0..31); ray casts and collision filters use it.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Path from the scene root, names joined by '/'.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) result.push_back(t);
        return result;
    }

    // Searches this object and then its descendants depth-first in hierarchy order.
    // Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitHierarchy(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) result.push_back(t);
            return true;
        });
        return result;
    }

    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            const GameObject& o = t->GetGameObject();
            if (!includeInactive && !o.ActiveInHierarchy()) continue;
            if (T* c = o.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    // Calls visit(object) for this object and its descendants in hierarchy order until it
    // returns false. Inactive subtrees are skipped unless includeInactive.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_.Children())
            if (!child->GetGameObject().VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class Transform;
    void RefreshActiveInHierarchy();
    void ActivateComponents();
    void DeactivateComponents();

    Scene* scene_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    int layer_ = 0;
    std::size_t sceneIndex_ = 0;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inactive) const { return owner_->GetComponentInChildren<T>(inactive); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inactive) const { return owner_->GetComponentsInChildren<T>(inactive); }
template <class T> T* Component::GetComponentInParent(bool inactive) const { return owner_->GetComponentInParent<T>(inactive); }

} // namespace engine
