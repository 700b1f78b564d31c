/*
 * Takes a mined piece through timed phases. Throw starts the pass-through and the activation delay
 * side by side; the delay makes the piece collectable and starts settling, which ends with the
 * body at rest and the piece in the player record. Collect takes the piece out of this course and
 * out of the record, while RestoreMining puts a recorded piece straight into its resting state.
 * The phases share the collectable, kinematic and trigger flags, so a phase stopped early needs
 * its end state set by hand.
 */
#include "game/mining/MiningResource.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/mining/MinedPieceKeys.h"

namespace Kestrova {

void MiningResource::Setup() {
    // Serves until Throw or RestoreMining puts a save key in its place.
    id = GetInstanceID();
    if (engine::Rigidbody* body = rigidBody.Get()) body->SetIsKinematic(true);
}

void MiningResource::ResetData() {
    Resource::ResetData();
    if (engine::Rigidbody* body = rigidBody.Get()) body->SetIsKinematic(true);
    canCollect = false;
}

// May be null; the callers test for it, so a piece can be thrown and collected without a player
// record.
PlayerDB* MiningResource::Record() const {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<PlayerDB>() : nullptr;
}

void MiningResource::Throw(const engine::Vec3& force) {
    if (const PlayerDB* record = Record()) id = MinedPieceKeys::Of(GetWorld()).Issue(*record);
    canCollect = false;
    if (engine::Collider* collider = objectCollider.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = rigidBody.Get()) {
        // A kinematic body does not respond to forces, so this has to come before the impulse.
        body->SetIsKinematic(false);
        body->AddForce(force, engine::ForceMode::Impulse);
    }
    // A piece thrown again may still have phases running, and an old delay would make it
    // collectable too early.
    enableColliderCoroutine.Stop();
    delayActivationCoroutine.Stop();
    sleepCoroutine.Stop();
    enableColliderCoroutine = engine::StartRoutine(*this, EnableColliderAfterPassThrough());
    delayActivationCoroutine = engine::StartRoutine(*this, DelayActivation());
}

// The fresh piece passes through the pieces and blocks around it for a moment.
engine::Routine MiningResource::EnableColliderAfterPassThrough() {
    if (engine::Collider* collider = objectCollider.Get()) collider->SetIsTrigger(true);
    co_await engine::WaitForSeconds(kPassThroughSeconds);
    EndPassThrough();
}

void MiningResource::EndPassThrough() {
    if (engine::Collider* collider = objectCollider.Get()) collider->SetIsTrigger(false);
}

engine::Routine MiningResource::DelayActivation() {
    co_await engine::WaitForSeconds(kActivationSeconds);
    canCollect = true;
    // The piece can already be collected while it settles, which is why Collect stops this
    // routine.
    sleepCoroutine = engine::StartRoutine(*this, Sleep());
}

// The velocity it had when settling began falls linearly to 0 over the settling time.
engine::Routine MiningResource::Sleep() {
    const float settleSeconds = GetWorld().GetRandom().Range(kMinSettleSeconds, kMaxSettleSeconds);
    engine::Rigidbody* body = rigidBody.Get();
    const engine::Vec3 startVelocity = body ? body->Velocity() : engine::Vec3(0.f);
    float elapsed = 0.f;
    while (elapsed < settleSeconds) {
        // A starting speed of 4 is down to 3 after a quarter of the time and to 2 after half of
        // it.
        if (engine::Rigidbody* settling = rigidBody.Get())
            settling->SetVelocity(startVelocity * (1.f - std::clamp(elapsed / settleSeconds, 0.f, 1.f)));
        elapsed += GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    PutBodyToRest();
    if (canCollect) RecordAtRest();
}

void MiningResource::PutBodyToRest() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    body->Sleep();
    body->SetIsKinematic(true);
}

void MiningResource::RecordAtRest() {
    if (PlayerDB* record = Record()) record->minedResourcesData.Set(id, MiningResourceData{resourceType, GetTransform().Position()});
}

void MiningResource::Collect() {
    canCollect = false;
    // Settling would otherwise go on writing velocities to a piece that is on its way to the
    // backpack.
    sleepCoroutine.Stop();
    PutBodyToRest();
    if (engine::Collider* collider = objectCollider.Get()) collider->SetEnabled(false);
    // A piece collected before it came to rest may have no entry under its key yet.
    if (PlayerDB* record = Record()) record->minedResourcesData.Remove(id);
}

// Runs no phases: the piece is solid, at rest and collectable at once.
void MiningResource::RestoreMining(int restoreId) {
    id = restoreId;
    // After restoring key 12, the next fresh piece gets 13 or higher.
    MinedPieceKeys::Of(GetWorld()).Reserve(restoreId);
    if (engine::Collider* collider = objectCollider.Get()) {
        collider->SetEnabled(true);
        collider->SetIsTrigger(false);
    }
    if (engine::Rigidbody* body = rigidBody.Get()) body->SetIsKinematic(true);
    canCollect = true;
}

// Deactivated (back to the pool, or the mine hidden as the player rides up): the phases
// still running end at once, and a piece cut short so is not recorded.
void MiningResource::OnDisable() {
    if (enableColliderCoroutine.IsRunning()) {
        enableColliderCoroutine.Stop();
        EndPassThrough();
    }
    if (delayActivationCoroutine.IsRunning()) {
        delayActivationCoroutine.Stop();
        // Stopping the delay also prevents settling from starting, so the flag it would have set
        // is set here.
        canCollect = true;
    }
    if (sleepCoroutine.IsRunning()) {
        sleepCoroutine.Stop();
        // The collectable flag needs no care here, as the delay sets it before it starts settling.
        PutBodyToRest();
    }
}

void MiningResource::Fields(engine::Archive& a) {
    Resource::Fields(a);
    a("isGem", isGem);
    a("backpackSlotsAmount", backpackSlotsAmount);
    a("rigidBody", rigidBody);
    a("objectCollider", objectCollider);
    a("id", id);
    a("canCollect", canCollect);
}

} // namespace Kestrova
