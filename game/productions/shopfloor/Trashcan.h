#pragma once
// The bin on the shop floor. The player stands at it to throw away whatever it carries:
// every item flies to the receive point and goes back to its pool on landing; nothing is
// kept or saved. The floor marker is lit only while the player carries something, and
// the lid opens while the player stands there with something to throw. The lid closes
// when the player walks off, but not before the last item in flight has landed. The lid's
// animator gets the triggers "OpenTrigger" and "CloseTrigger"; a `lid` transform, when
// given, swings open about its local x by `lidOpenAngle` and back.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/abstract/IResourceReceiver.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Kestrova {

class Player;
class ResourcesManager;

class Trashcan : public engine::Component, public IResourceReceiver {
public:
    static constexpr int OpenTrigger = engine::Animator::StringToHash("OpenTrigger");
    static constexpr int CloseTrigger = engine::Animator::StringToHash("CloseTrigger");
    static constexpr float kLidSwingSeconds = 0.25f;

    // Once, in the shop floor's start-up.
    void Setup(Player& player);
    // Lit and usable while the player carries at least one item, dim and locked otherwise.
    void UpdateZoneActiveState();

    // Items thrown at the bin that have not landed yet.
    int FlyResourcesAmount() const { return flyResourcesAmount; }
    // Whether the lid was last told to open (and not to close since).
    bool IsLidOpen() const { return isLidOpen; }

    // --- receiving: any item, always room ---
    engine::Event<>& ReceiveResourceEvent() override { return OnReceiveResource; }
    engine::Transform& GetHolderTransform() override { return GetTransform(); }
    ResourceRaceType GetResourceRaceType() const override { return ResourceRaceType::Unknown; }
    ResourceGradeType GetResourceGradeType() const override { return ResourceGradeType::Unknown; }
    bool CanAcceptAllResourceTypes() const override { return true; }
    void SetCapacity(int) override {}
    bool CanReceive() override { return true; }
    bool HasSpace() override { return true; }
    void AddResource(Resource& resource) override;
    void ApplyAddResource(Resource& resource) override;
    engine::Transform* GetResourceReceiveRootPoint() override { return receivePoint.Get(); }
    engine::Vec3 GetResourceReceivePosition(Resource&) override { return engine::Vec3(0.f); }
    engine::Quat GetResourceReceiveRotation(Resource&) override { return engine::math::Identity(); }

    // --- standing at it ---
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    bool CanFastInteraction() const override { return false; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return interactZoneView.Get(); }
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return true; }
    engine::GameObject* InteractZoneView() const override;
    engine::Vec3 InteractZoneViewDefaultScale() const override { return interactZoneViewDefaultScale; }
    void MarkInteract() override;
    void UnMarkInteract() override;

    void Fields(engine::Archive& a) override;

private:
    engine::Routine CloseLidAfterLanding();
    void SetLidTrigger(int trigger);
    void ScaleMarker(float factor);

    engine::Event<> OnReceiveResource; // the bin reports no landings
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> lid;
    float lidOpenAngle = 100.f;
    engine::Ref<engine::Transform> receivePoint;
    engine::Ref<engine::SpriteRenderer> interactZoneView;
    int flyResourcesAmount = 0;
    engine::Ref<Player> player;
    ResourcesManager* resourcesManager = nullptr;
    bool isLockInteraction = false;
    bool isLidOpen = false;
    engine::Vec3 interactZoneViewDefaultScale{1.f};
    engine::RoutineHandle lidClosing;
    engine::Subscription receivedSubscription;
    engine::Subscription sentSubscription;
};

} // namespace Kestrova
