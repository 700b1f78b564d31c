/*
 * Runs a component's life cycle and passes lookups on to its owner. Activate calls Awake once,
 * then OnEnable, and then queues the component for its start or registers it with the scene;
 * Deactivate reverses the live part. enabled_ records what was asked for, while isLive_ records
 * whether the component is switched on now.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Scene& Component::GetScene() const { return owner_->GetScene(); }
World& Component::GetWorld() const { return owner_->GetWorld(); }
const Time& Component::GetTime() const { return owner_->GetWorld().GetTime(); }

// typeid on the dereferenced pointer gives the derived class, since Component has virtual methods.
std::string Component::TypeName() const { return TypeRegistry::Global().NameOf(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        if (owner_->ActiveInHierarchy()) Activate();
    } else {
        Deactivate();
    }
}

void Component::Activate() {
    Scene& scene = owner_->GetScene();
    if (destroyPending_) return;
    // During a batch nothing runs yet, not even Awake; the component is only noted for later.
    if (scene.batchDepth_ > 0) {
        scene.batchActivations_.emplace_back(this);
        return;
    }
    if (!awoken_) {
        // Set before the call, so an Activate made from within Awake does not run it again. Awake
        // runs even if the component is disabled.
        awoken_ = true;
        Awake();
    }
    // Checked after Awake, which may have disabled, destroyed or already activated this component.
    if (!enabled_ || isLive_ || !owner_->ActiveInHierarchy() || !IsAlive()) return;
    isLive_ = true;
    OnEnable();
    if (!isLive_) return; // disabled itself in OnEnable
    if (!started_) scene.QueueStart(*this);
    else scene.RegisterLive(*this);
}

void Component::Deactivate() {
    if (!isLive_) return;
    // Cleared before OnDisable, so a nested Deactivate returns at once and OnDisable runs once for
    // each time the component was live.
    isLive_ = false;
    owner_->GetScene().UnregisterLive(*this);
    OnDisable();
}

void Component::Invoke(std::string method, float delaySeconds) { GetWorld().InvokeLater(*this, std::move(method), delaySeconds); }

void Component::CancelInvoke() { GetWorld().CancelInvokes(*this); }

} // namespace engine
