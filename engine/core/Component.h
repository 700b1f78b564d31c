#pragma once
// The base of every behaviour attached to a game object.
//
// Lifecycle, called by the engine on the main thread:
//   Awake        once, when the object is first active in the hierarchy (after its fields are loaded)
//   OnEnable     each time the component becomes enabled and active
//   Start        once, before its first Update (or FixedUpdate)
//   FixedUpdate  each physics step (0.02 s), before the physics world steps
//   Update       each frame
//   LateUpdate   each frame, after updates, routines and tweens
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    once, when destroyed (at the end of the frame of Scene::Destroy)
//   OnApplicationPause(paused)  when the application goes to the background and back
//   OnTriggerEnter / Stay / Exit(other)  from the physics step, for trigger contacts
//
// Components keep constructors free of logic beyond field defaults; serialised fields are
// listed once in Fields(), which serves loading, cloning and the state dump.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Archive;
class Collider;
class GameObject;
class Scene;
class Transform;
class World;
struct Time;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isLive_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The serialised fields, in declaration order: a("speed", speed); a("target", target);
    virtual void Fields(Archive& /*archive*/) {}

    // Calls a parameterless method by name; returns false when the name is unknown.
    // Used by delayed calls and animation events.
    virtual bool InvokeMethod(std::string_view /*method*/) { return false; }

    // Calls InvokeMethod(method) after `delaySeconds` of game time (while this component lives).
    void Invoke(std::string method, float delaySeconds);
    void CancelInvoke();

    // Raised when this component's object leaves the active hierarchy, and when the
    // component is destroyed. Timed routines owned by the component stop on it.
    Event<> OnDeactivatedOrDestroyed;

    // Shortcuts to the owner's lookups.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // The registered type name (for scene files and the state dump).
    std::string TypeName() const;

    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    void Activate();   // becomes live: Awake (first time), OnEnable, start/update lists
    void Deactivate(); // stops being live: OnDisable

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool isLive_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    int updateSlot_ = -1;
};

} // namespace engine

// The lookup shortcuts above are defined in GameObject.h; include it to use them.
