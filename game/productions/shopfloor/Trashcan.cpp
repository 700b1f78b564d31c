/*
 * Runs a bin that takes items from the player and gives them back to the resources manager. The
 * player's receive and send events keep the interaction zone active while the backpack holds
 * something. Marking the bin opens the lid and rescales the marker; unmarking restores the marker
 * and starts a routine that closes the lid once flyResourcesAmount is back to 0. AddResource and
 * ApplyAddResource must therefore be called in pairs.
 */
#include "game/productions/shopfloor/Trashcan.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"

namespace Kestrova {

void Trashcan::Fields(engine::Archive& a) {
    a("animator", animator);
    a("lid", lid);
    a("lidOpenAngle", lidOpenAngle);
    a("receivePoint", receivePoint);
    a("interactZoneView", interactZoneView);
}

void Trashcan::Setup(Player& target) {
    player = &target;
    Mediator* mediator = Mediator::Instance();
    resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    if (!resourcesManager) engine::Log::Error("Trashcan {}: no resources manager; thrown items are not returned", GetGameObject().Name());
    if (!receivePoint) {
        engine::Log::Error("Trashcan {}: no receivePoint; items land on the bin itself", GetGameObject().Name());
        receivePoint = &GetTransform();
    }
    // Read before any pulse changes the scale, as ScaleMarker multiplies this value.
    if (engine::GameObject* view = InteractZoneView()) interactZoneViewDefaultScale = view->GetTransform().LocalScale();
    SetInactiveInteract();
    receivedSubscription = target.OnReceivedResource.SubscribeScoped(this, &Trashcan::UpdateZoneActiveState);
    sentSubscription = target.OnSentResource.SubscribeScoped(this, &Trashcan::UpdateZoneActiveState);
}

void Trashcan::UpdateZoneActiveState() {
    if (player && player->GetResourcesAmountInBackpack() > 0) SetActiveInteract();
    else SetInactiveInteract();
}

void Trashcan::AddResource(Resource&) { ++flyResourcesAmount; }

void Trashcan::ApplyAddResource(Resource& resource) {
    // The count drops even without a resources manager, or the lid would wait forever.
    --flyResourcesAmount;
    if (resourcesManager) resourcesManager->ReturnResource(resource);
}

engine::GameObject* Trashcan::InteractZoneView() const {
    return interactZoneView ? &interactZoneView->GetGameObject() : nullptr;
}

void Trashcan::MarkInteract() {
    if (IsLockInteraction()) return;
    ScaleMarker(kMarkScale);
    // Stops a closing still waiting from an earlier walk-off, which would shut the lid on a player
    // who came back.
    lidClosing.Stop();
    SetLidTrigger(OpenTrigger);
}

// Walking off always closes the lid, also when the bin was locked on the way in.
void Trashcan::UnMarkInteract() {
    ScaleMarker(1.f);
    lidClosing.Stop();
    lidClosing = engine::StartRoutine(*this, CloseLidAfterLanding());
}

void Trashcan::ScaleMarker(float factor) {
    engine::GameObject* view = InteractZoneView();
    if (!view) return;
    engine::Transform& marker = view->GetTransform();
    engine::Tweens& tweens = engine::TweensOf(marker);
    tweens.KillAll(&marker);
    // Scales from the stored default, not the current size, so interrupted pulses do not add up
    // and factor 1 restores the marker.
    tweens.Scale(marker, interactZoneViewDefaultScale * factor, kPulseDuration);
}

engine::Routine Trashcan::CloseLidAfterLanding() {
    // With three items counted and one landed the count is 2, so the lid stays open until the
    // other two arrive.
    co_await engine::WaitWhile([this] { return flyResourcesAmount > 0; });
    SetLidTrigger(CloseTrigger);
}

void Trashcan::SetLidTrigger(int trigger) {
    isLidOpen = trigger == OpenTrigger;
    if (animator) animator->SetTrigger(trigger);
    if (!lid) return;
    engine::Tweens& tweens = engine::TweensOf(*lid);
    // Ends a swing still under way, so opening and closing do not turn the lid against each other.
    tweens.KillAll(lid.Get());
    tweens.LocalRotateEuler(*lid, {isLidOpen ? lidOpenAngle : 0.f, 0.f, 0.f}, kLidSwingSeconds);
}

} // namespace Kestrova
