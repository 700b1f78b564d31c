/*
 * Reveals a mine entrance's unlock zone and waits for the player to unlock it. Prepare hides the
 * zone; Run subscribes to the unlock and starts Reveal, which waits, films the zone and grows it,
 * and the end of the growth brings the indicators. The unlock may come at any point of this, so
 * the listener sets isUnlocked and the later stages test it.
 */
#include "game/tutorial/steps/MineUnlockTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/tutorial/steps/StepMotions.h"

namespace Kestrova {

namespace {
constexpr float kZoneGrowSeconds = 0.5f;
}

UnlockZone* MineUnlockTutorialStep::TargetUnlockZone() const {
    const MineEntrance* entrance = mineEntrance.Get();
    return entrance ? entrance->GetUnlockZone() : nullptr;
}

void MineUnlockTutorialStep::ResolveTargets() { mineEntrance = FindSceneTarget<MineEntrance>(targetMineEntrance); }

std::string MineUnlockTutorialStep::CheckTargets() const {
    if (targetMineEntrance.empty()) return "targetMineEntrance is not set";
    if (!mineEntrance) return "no mine entrance at '" + targetMineEntrance + "'";
    return {};
}

void MineUnlockTutorialStep::SwitchEntityActivity(bool isActive) {
    if (UnlockZone* zone = TargetUnlockZone()) zone->GetGameObject().SetActive(isActive);
}

void MineUnlockTutorialStep::Prepare(bool isComplete) {
    if (!isComplete) SwitchEntityActivity(false);
}

void MineUnlockTutorialStep::Run() {
    UnlockZone* zone = TargetUnlockZone();
    // A null zone means a lost entrance or one without an unlock zone; either way no unlock could
    // ever be reported.
    if (!zone || zone->IsUnlocked()) {
        CompleteTutorialStep();
        return;
    }
    // Subscribed before the delay, so an unlock during it completes the step and Reveal stops at
    // its test.
    unlocked = zone->OnUnlocked.SubscribeScoped(this, &MineUnlockTutorialStep::TargetZoneUnlockedListener);
    Reveal().Forget(*this);
}

engine::Task<> MineUnlockTutorialStep::Reveal() {
    co_await engine::Delay(StepDelayMilliseconds(runDelay));
    UnlockZone* zone = TargetUnlockZone();
    if (!zone || isUnlocked) co_return;
    SwitchEntityActivity(true);
    engine::Transform& zoneTransform = zone->GetTransform();
    // The zone's own growth from its set-up gives way to the step's.
    engine::TweensOf(zoneTransform).KillAll(&zoneTransform);
    // Zero scale keeps the now active zone out of sight until the camera has reached it.
    zoneTransform.SetLocalScale(engine::Vec3(0.f));
    co_await FocusShot(zoneTransform);
    // Not awaited: the coroutine ends here and the tween's completion shows the indicators. The
    // link ties the tween to the step, which the callback uses.
    PopIn(zoneTransform, kZoneGrowSeconds).OnComplete([this] { SetTutorialView(); }).SetLink(*this);
}

void MineUnlockTutorialStep::SetTutorialView() {
    UnlockZone* zone = TargetUnlockZone();
    // An unlock while the zone was growing has already removed the indicators, and new ones would
    // outlast the step's completion.
    if (!zone || isUnlocked) return;
    ShowIndicators(zone->GetTransform());
    SpawnHint(hint);
}

void MineUnlockTutorialStep::TargetZoneUnlockedListener() {
    isUnlocked = true;
    unlocked.Reset();
    RemoveIndicators();
    CompleteTutorialStep();
}

void MineUnlockTutorialStep::Fields(engine::Archive& a) {
    a("targetMineEntrance", targetMineEntrance);
    a("runDelay", runDelay);
    a("hint", hint);
}

} // namespace Kestrova
