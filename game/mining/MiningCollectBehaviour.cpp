/*
 * Reacts to three sources: trigger entries start a pick-up, backpack events redraw the bar and the
 * full sign, and the player's start and stop of movement resize the sphere. Setup makes the
 * subscriptions and they last until OnDestroy, across Activate and Deactivate, so the handlers can
 * be called while mining mode is off and test what they use. The sphere itself comes from
 * SetSphere or the listed fields, not from Setup.
 */
#include "game/mining/MiningCollectBehaviour.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/mining/MiningProgressBar.h"
#include "game/mining/MiningResource.h"

namespace Kestrova {

void MiningCollectBehaviour::Setup(Player& collector, MiningBackpack& miningBackpack, MiningProgressBar* bar,
                                   engine::GameObject* fullSign) {
    Mediator* mediator = Mediator::Instance();
    feedbackManager = mediator ? mediator->Get<FeedbackManager>() : nullptr;
    player = &collector;
    backpack = &miningBackpack;
    progressBar = bar;
    maxIndicator = fullSign;
    // Accepting, removing and a new capacity each change the fill share, so all three redraw
    // through the same handler.
    miningBackpack.OnAcceptedResource.Subscribe(this, &MiningCollectBehaviour::UpdateProgressBar);
    miningBackpack.OnRemovedResource.Subscribe(this, &MiningCollectBehaviour::UpdateProgressBar);
    miningBackpack.OnCapacityChanged.Subscribe(this, &MiningCollectBehaviour::UpdateProgressBar);
    collector.OnStartMovement.Subscribe(this, &MiningCollectBehaviour::ChangeColliderRadius);
    collector.OnStopMovement.Subscribe(this, &MiningCollectBehaviour::ChangeColliderRadius);
}

// The backpack and the player may be destroyed before this object, so each is tested first. One
// that lives on must not keep callbacks into a destroyed collector.
void MiningCollectBehaviour::OnDestroy() {
    if (MiningBackpack* bag = backpack.Get()) {
        bag->OnAcceptedResource.UnsubscribeAll(this);
        bag->OnRemovedResource.UnsubscribeAll(this);
        bag->OnCapacityChanged.UnsubscribeAll(this);
    }
    if (Player* collector = player.Get()) {
        collector->OnStartMovement.UnsubscribeAll(this);
        collector->OnStopMovement.UnsubscribeAll(this);
    }
}

void MiningCollectBehaviour::Activate() {
    GetGameObject().SetActive(true);
    if (MiningBackpack* bag = backpack.Get()) bag->GetGameObject().SetActive(true);
    if (MiningProgressBar* bar = progressBar.Get()) bar->Show();
}

void MiningCollectBehaviour::Deactivate() {
    GetGameObject().SetActive(false);
    if (MiningBackpack* bag = backpack.Get()) bag->GetGameObject().SetActive(false);
    if (MiningProgressBar* bar = progressBar.Get()) bar->Hide();
}

void MiningCollectBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (auto* piece = other.GetGameObject().GetComponent<MiningResource>()) TryCollect(*piece);
}

void MiningCollectBehaviour::TryCollect(MiningResource& piece) {
    MiningBackpack* bag = backpack.Get();
    Player* collector = player.Get();
    // TryAcceptResource has to stay last: it is the test that also takes the piece in, so a piece
    // refused for another reason never uses up space.
    if (!bag || !collector || !piece.CanCollect() || !bag->TryAcceptResource(piece)) return;
    // Clears the piece's collectable state and switches its collider off, so another trigger entry
    // during the flight fails at CanCollect.
    piece.Collect();
    if (feedbackManager)
        feedbackManager->Action(piece.IsGem() ? ActionType::GemPickUp : ActionType::MiningResourcePickUp, PickUpPitch(piece));
    collector->AttachResourceDynamicTarget(piece, bag->GetResourceRoot(), bag->GetResourcePosition(), engine::math::Identity(),
                                           kFlightSeconds, false, nullptr);
}

// Climbs from about 1 to about 1.1 as the backpack fills.
float MiningCollectBehaviour::PickUpPitch(const MiningResource& piece) const {
    // The backpack is read below without a test, so callers must have one, as TryCollect makes
    // sure.
    if (piece.IsGem()) return 1.f;
    const float random = GetWorld().GetRandom().Range(0.9f, 1.f);
    const float fill = std::clamp(backpack->GetCapacityProgressValue(), 0.f, 1.f);
    // The random part grows with the fill: an empty backpack gives exactly 1, a half full one with
    // a random value of 0.95 gives 1 + 0.95 * 0.1 * 0.5 = 1.0475, and a full one lies between 1.09
    // and 1.1.
    return 1.f + random * 0.1f * fill;
}

void MiningCollectBehaviour::UpdateProgressBar() {
    MiningBackpack* bag = backpack.Get();
    if (!bag) return;
    const auto [current, capacity] = bag->GetCapacityProgress();
    if (MiningProgressBar* bar = progressBar.Get()) bar->SetProgress(current, capacity, bag->GetCapacityProgressValue());
    if (engine::GameObject* sign = maxIndicator.Get()) sign->SetActive(!bag->HasSpace());
}

void MiningCollectBehaviour::ChangeColliderRadius() {
    // Movement events also arrive while mining mode is off; no resize is started then.
    if (!GetGameObject().ActiveInHierarchy() || !sphereCollider || !player) return;
    const float target = player->IsCurrentMove() ? movementColliderRadius : defaultColliderRadius;
    // Two resizes at once would write different radii in the same frame, so the newer one replaces
    // the older.
    changeColliderRadiusCoroutine.Stop();
    changeColliderRadiusCoroutine = engine::StartRoutine(*this, ChangeColliderRadiusCoroutine(target));
}

// Starts from the present radius and not from the standing or moving one, so a change of mind
// causes no jump. Stopping when the sphere has grown to 1.25 on its way from 1 to 1.5 shrinks it
// from 1.25 to 1, again over the full second.
engine::Routine MiningCollectBehaviour::ChangeColliderRadiusCoroutine(float targetRadius) {
    const float startRadius = sphereCollider->Radius();
    float elapsed = 0.f;
    while (elapsed < kRadiusChangeSeconds) {
        // Fetched anew each frame, because the sphere may be destroyed while the routine waits.
        engine::SphereCollider* sphere = sphereCollider.Get();
        if (!sphere) co_return;
        sphere->SetRadius(startRadius + (targetRadius - startRadius) * std::clamp(elapsed / kRadiusChangeSeconds, 0.f, 1.f));
        elapsed += GetTime().deltaTime;
        co_await engine::NextFrame();
    }
}

void MiningCollectBehaviour::SetSphere(engine::SphereCollider& sphere, float standingRadius, float movingRadius) {
    sphereCollider = &sphere;
    defaultColliderRadius = standingRadius;
    movementColliderRadius = movingRadius;
}

// The feedback manager is a plain pointer looked up by Setup and is not listed here.
void MiningCollectBehaviour::Fields(engine::Archive& a) {
    a("sphereCollider", sphereCollider);
    a("defaultColliderRadius", defaultColliderRadius);
    a("movementColliderRadius", movementColliderRadius);
    a("player", player);
    a("backpack", backpack);
    a("progressBar", progressBar);
    a("maxIndicator", maxIndicator);
}

} // namespace Kestrova
