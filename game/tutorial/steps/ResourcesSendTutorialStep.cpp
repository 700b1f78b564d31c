/*
 * Guides the player to a receiving zone and completes when the backpack is empty after an item was
 * handed over. Run subscribes to the player's sent items before it starts the ShowZone coroutine,
 * so a delivery during the opening wait or the camera flight counts. The listener then sets
 * isComplete, which keeps the coroutine from putting up indicators for a finished step.
 */
#include "game/tutorial/steps/ResourcesSendTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/characters/Player.h"
#include "game/tutorial/steps/SceneTransform.h"
#include "game/tutorial/steps/StepMotions.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

namespace {
constexpr int kOpeningWaitMilliseconds = 500;
}

void ResourcesSendTutorialStep::ResolveTargets() { zoneTransform = SceneTransform(*this, targetZoneTransform); }

std::string ResourcesSendTutorialStep::CheckTargets() const {
    if (targetZoneTransform.empty()) return "targetZoneTransform is not set";
    const engine::Transform* zone = zoneTransform.Get();
    if (!zone) return "no object at '" + targetZoneTransform + "'";
    // An object without a receiver component could be pointed at but not delivered to, so it is
    // reported here.
    if (!zone->GetGameObject().GetComponent<IResourceReceiver>()) return "its zone " + targetZoneTransform + " takes no items";
    return {};
}

void ResourcesSendTutorialStep::Run() {
    player = TutorialService<Player>();
    engine::Transform* zone = zoneTransform.Get();
    if (!player || !zone) {
        CompleteTutorialStep();
        return;
    }
    if (withForcePlayerInteraction) player->SetForceStopInteractionTarget(*zone);
    sent = player->OnSentResource.SubscribeScoped(this, &ResourcesSendTutorialStep::PlayerSentResourceListener);
    RegisterTutorialTarget(*zone);
    ShowZone().Forget(*this);
}

engine::Task<> ResourcesSendTutorialStep::ShowZone() {
    co_await engine::Delay(kOpeningWaitMilliseconds);
    engine::Transform* zone = zoneTransform.Get();
    if (isComplete || !zone) co_return;
    co_await FocusShot(*zone);
    // Checked again after the camera flight, since the delivery may have finished or the zone may
    // have gone meanwhile.
    if (isComplete || !zoneTransform) co_return;
    ShowIndicators(*zoneTransform);
    SpawnHint(hint);
}

void ResourcesSendTutorialStep::PlayerSentResourceListener() {
    Player* giver = player.Get();
    // Counts items of every type. Handing over three returns with 2 and 1 left and goes on at 0.
    if (isComplete || !giver || giver->GetResourcesAmountInBackpack() > 0) return;
    isComplete = true;
    sent.Reset();
    // Undoes the forced target that Run set, under the same flag, so the player isn't left tied to
    // the zone.
    if (engine::Transform* zone = zoneTransform.Get(); withForcePlayerInteraction && zone)
        giver->ForceStopInteraction(*zone);
    RemoveIndicators();
    ResetTutorialTarget();
    CompleteTutorialStep();
}

void ResourcesSendTutorialStep::Fields(engine::Archive& a) {
    a("targetZoneTransform", targetZoneTransform);
    a("withForcePlayerInteraction", withForcePlayerInteraction);
    a("hint", hint);
}

} // namespace Kestrova
