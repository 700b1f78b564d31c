/*
 * Guides the player to a zone that gives out items and completes when the backpack holds one of
 * the wanted type. ResolveTargets settles on one transform, whichever way the zone is named, and
 * the rest of the step works from that alone. After Run, the received-item listener and the
 * ShowWhenFilled coroutine run side by side; the listener sets isComplete, and the coroutine
 * checks it after its waits.
 */
#include "game/tutorial/steps/ResourcesAcceptTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IResourceSender.h"
#include "game/characters/Player.h"
#include "game/tutorial/steps/GrinderOutputs.h"
#include "game/tutorial/steps/SceneTransform.h"
#include "game/tutorial/steps/StepMotions.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

namespace {
constexpr int kOpeningWaitMilliseconds = 500;
}

// Looks the component up afresh on each call; null when the zone is gone or carries no sender.
IResourceSender* ResourcesAcceptTutorialStep::Sender() const {
    const engine::Transform* zone = zoneTransform.Get();
    return zone ? zone->GetGameObject().GetComponent<IResourceSender>() : nullptr;
}

void ResourcesAcceptTutorialStep::ResolveTargets() {
    // Unknown means no family was chosen, so the path decides. Otherwise the path is ignored, and
    // a missing group or zone leaves the reference null for CheckTargets to report.
    if (grinderOutput == ResourceRaceType::Unknown) {
        zoneTransform = SceneTransform(*this, targetZoneTransform);
        return;
    }
    const GrinderOutputGroup* group = GrinderOutputGroupFor(grinderOutput);
    ResourcesZone* zone = group ? group->outputResourcesZone.Get() : nullptr;
    zoneTransform = zone ? &zone->GetTransform() : nullptr;
}

std::string ResourcesAcceptTutorialStep::CheckTargets() const {
    if (grinderOutput != ResourceRaceType::Unknown) {
        const std::string family = EnumToString(grinderOutput);
        // Reported as a conflict, because ResolveTargets would silently prefer the family over the
        // path.
        if (!targetZoneTransform.empty()) return "targetZoneTransform and grinderOutput " + family + " are both set";
        if (!TutorialService<Grinder>()) return "the scene has no grinder for grinderOutput " + family;
        if (!zoneTransform) return "the grinder has no output zone for " + family;
        return {};
    }
    if (targetZoneTransform.empty()) return "neither targetZoneTransform nor grinderOutput is set";
    if (!zoneTransform) return "no object at '" + targetZoneTransform + "'";
    if (!Sender()) return "its zone " + targetZoneTransform + " gives out no items";
    return {};
}

void ResourcesAcceptTutorialStep::Run() {
    player = TutorialService<Player>();
    engine::Transform* zone = zoneTransform.Get();
    if (!player || !zone) {
        CompleteTutorialStep();
        return;
    }
    // Hands that already hold the type (kept from selling, or over a restart) have done it.
    if (player->GetResourcesTypesAmountInBackpack(targetResourceType) > 0) {
        CompleteTutorialStep();
        return;
    }
    // Listening starts before the opening wait, so an item taken while the zone is still filling
    // or unshown completes the step.
    received = player->OnReceivedResource.SubscribeScoped(this, &ResourcesAcceptTutorialStep::PlayerReceiveResourceListener);
    RegisterTutorialTarget(*zone);
    ShowWhenFilled().Forget(*this);
}

engine::Task<> ResourcesAcceptTutorialStep::ShowWhenFilled() {
    co_await engine::Delay(kOpeningWaitMilliseconds);
    co_await engine::WaitUntil([this] {
        IResourceSender* sender = Sender();
        // isComplete ends the wait as well; otherwise the coroutine would go on polling a zone
        // that stays empty after the step is done.
        return isComplete || (sender && sender->HasResources());
    });
    engine::Transform* zone = zoneTransform.Get();
    if (isComplete || !zone) co_return;
    co_await FocusShot(*zone);
    // The camera flight is another suspension, in which the item may be taken or the zone
    // destroyed. Both are checked again, and the transform is read from the reference, not from
    // the older local pointer.
    if (isComplete || !zoneTransform) co_return;
    ShowIndicators(*zoneTransform);
    SpawnHint(hint);
}

void ResourcesAcceptTutorialStep::PlayerReceiveResourceListener() {
    const Player* taker = player.Get();
    // The event doesn't say which type arrived, so the backpack is counted: an item of another
    // type leaves the count at 0 and the step open.
    if (isComplete || !taker || taker->GetResourcesTypesAmountInBackpack(targetResourceType) < 1) return;
    isComplete = true;
    received.Reset();
    RemoveIndicators();
    ResetTutorialTarget();
    CompleteTutorialStep();
}

void ResourcesAcceptTutorialStep::Fields(engine::Archive& a) {
    a("targetResourceType", targetResourceType);
    a("targetZoneTransform", targetZoneTransform);
    a("grinderOutput", grinderOutput);
    a("hint", hint);
}

} // namespace Kestrova
