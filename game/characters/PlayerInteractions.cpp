// The player's zone interactions: what a zone is for, which routine runs there, and the
// sounds of carrying.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineSystem.h"
#include "game/abstract/IInteractable.h"
#include "game/abstract/IMoneyReceiver.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/abstract/IResourceSender.h"
#include "game/abstract/IUpgradeZone.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/managers/FeedbackManager.h"

namespace Kestrova {

namespace {
IInteractable* InteractableOf(const engine::GameObject& object) { return object.GetComponent<IInteractable>(); }
} // namespace

// Entering a zone makes it the pending one. It starts at once when its kind matches the
// way the player came in: a fast zone during a drag, any other zone without one.
void Player::OnTriggerEnter(engine::Collider& other) {
    // Colliders without an IInteractable are ignored before anything changes, so brushing against
    // scenery cannot displace a pending zone.
    IInteractable* zone = InteractableOf(other.GetGameObject());
    if (!zone) return;
    // Only one zone is pending at a time, so the zone entered last replaces an earlier one that
    // has not started yet.
    currentInteractable = zone;
    zone->MarkInteract();
    if (zone->CanFastInteraction() == isMove) TryInteraction();
}

void Player::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    IInteractable* zone = InteractableOf(object);
    if (!zone) return;
    zone->UnMarkInteract();
    // Zones can overlap. After entering A and then B, leaving A must not clear B, so the pending
    // zone is dropped only when it is the one being left.
    if (currentInteractable.Get() == zone) currentInteractable.Reset();
    // Pins are matched by transform. A pinned zone keeps both its routine and its map entry after
    // the exit, which is what lets ForceStopInteraction find and end it later.
    const bool pinned = std::any_of(forceStopInteractionTargets.begin(), forceStopInteractionTargets.end(),
                                    [&](const engine::Ref<engine::Transform>& t) { return t.Get() == &other.GetTransform(); });
    if (!pinned) TryStopInteraction(object);
    // An upgrade zone gets no entry in interactionCoroutinesMap, so TryStopInteraction cannot end
    // it and it is told directly, pinned or not.
    if (auto* upgradeZone = object.GetComponent<IUpgradeZone>()) upgradeZone->StopInteract();
}

// The handle is both stored in interactionCoroutine and returned. The map entry is made by
// TryInteraction, so a routine started by a direct call to this method is not stopped when the
// player leaves a zone.
engine::RoutineHandle Player::StartInteractionRoutine(engine::Routine routine) {
    interactionCoroutine = engine::StartRoutine(*this, std::move(routine));
    return interactionCoroutine;
}

// Decides what the pending zone is for, in a fixed order; see PlayerZoneInteractions for
// the kinds that plug in from other parts of the game.
void Player::TryInteraction() {
    IInteractable* zone = currentInteractable.Get();
    if (!zone) return;
    engine::GameObject& object = zone->GetInteractableObject();
    const PlayerZoneInteractions& kinds = PlayerZoneInteractions::Defaults();

    // A transition does not end the dispatch: the cases below are still tried for the same object.
    if (kinds.startTransition) kinds.startTransition(*this, object);
    // A routine still running for this zone is stopped first. Otherwise the new map entry would
    // overwrite its handle and nothing here could stop it any more.
    TryStopInteraction(object);
    interactionCoroutine = {};
    bool started = false;

    if (auto* moneyReceiver = dynamic_cast<IMoneyReceiver*>(zone); moneyReceiver && kinds.startPaying) {
        interactionCoroutine = kinds.startPaying(*this, *moneyReceiver);
        started = true;
    }

    // The zone is known only as an IInteractable, so these casts ask the same object for its other
    // interfaces and give null where it lacks one.
    auto* receiver = dynamic_cast<IResourceReceiver*>(zone);
    auto* sender = dynamic_cast<IResourceSender*>(zone);
    // Receiving is tried before sending. A zone that implements both takes the player's items
    // while CanReceive holds, and hands out its own only when it does not.
    if (receiver && receiver->CanReceive()) {
        StartInteractionRoutine(SendingResourcesCoroutine(receiver, kUnlimitedAmount, nullptr));
        started = true;
    } else if (sender && sender->CanSend()) {
        PlayerZoneInteractions::Started collecting;
        // The money slot is asked first. When it is unset or returns nothing, the sender is
        // treated as an ordinary one and its items go through AcceptingResourcesCoroutine.
        if (kinds.startMoneyCollecting) collecting = kinds.startMoneyCollecting(*this, *sender);
        if (collecting) interactionCoroutine = *collecting;
        else StartInteractionRoutine(AcceptingResourcesCoroutine(sender, kUnlimitedAmount, true, nullptr));
        started = true;
    } else if (PlayerZoneInteractions::Started serving = kinds.startServing ? kinds.startServing(*this, object) : std::nullopt) {
        interactionCoroutine = *serving;
        started = true;
    } else if (auto* upgradeZone = dynamic_cast<IUpgradeZone*>(zone)) {
        // No routine is started here, so `started` stays as it was; OnTriggerExit ends this
        // interaction through StopInteract.
        upgradeZone->Interact();
    } else if (PlayerZoneInteractions::Started unlocking =
                   kinds.startUnlocking ? kinds.startUnlocking(*this, object) : std::nullopt) {
        interactionCoroutine = *unlocking;
        started = true;
    }

    if (started) interactionCoroutinesMap[object.GetInstanceID()] = interactionCoroutine;
    // The pending zone is cleared even when no case matched, so another call returns at its first
    // check until a zone is made pending again.
    currentInteractable.Reset();
}

// Flights already started still land.
void Player::TryStopInteraction(const engine::GameObject& zone) {
    // A zone without an entry leaves the pitch counter and the hand layer alone, so leaving an
    // idle zone does not disturb a routine running for another one.
    const auto it = interactionCoroutinesMap.find(zone.GetInstanceID());
    if (it == interactionCoroutinesMap.end()) return;
    it->second.Stop();
    interactionCoroutinesMap.erase(it);
    pinchIteration = 0;
    ValidateAnimatorHandLayer();
}

engine::RoutineHandle Player::InteractionRoutineOf(const engine::GameObject& zone) const {
    // An entry stays after its routine ends by itself, so the handle returned may belong to a
    // routine that has already finished.
    const auto it = interactionCoroutinesMap.find(zone.GetInstanceID());
    return it == interactionCoroutinesMap.end() ? engine::RoutineHandle{} : it->second;
}

IInteractable* Player::CurrentInteractable() const { return currentInteractable.Get(); }

void Player::SetForceStopInteractionTarget(engine::Transform& target) { forceStopInteractionTargets.emplace_back(target); }

// A target that is not pinned is left running. Pinning appends without looking for duplicates and
// this removes one entry, so a target pinned twice is still pinned after one call.
void Player::ForceStopInteraction(engine::Transform& target) {
    const auto it = std::find_if(forceStopInteractionTargets.begin(), forceStopInteractionTargets.end(),
                                 [&](const engine::Ref<engine::Transform>& t) { return t.Get() == &target; });
    if (it == forceStopInteractionTargets.end()) return;
    forceStopInteractionTargets.erase(it);
    TryStopInteraction(target.GetGameObject());
}

// The pick-up pitch rises by 0.05 per item until a zone routine stops.
void Player::OnReceivedResourceSound() {
    // The counter rises before it is used, so the first item plays at pitch 1.05 and the tenth at
    // 1.5.
    pinchIteration += 1;
    if (feedbackManager) feedbackManager->Action(ActionType::CollectResource, 1.f + 0.05f * static_cast<float>(pinchIteration));
}

void Player::OnSentResourceSound() {
    if (feedbackManager) feedbackManager->Action(ActionType::SendResource, -1.f);
}

} // namespace Kestrova
