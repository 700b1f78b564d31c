/*
 * Points the player at an upgrade stand and completes when one particular upgrade is bought. Run
 * derives the upgrade's id, checks its level and subscribes through the peers, then leaves the
 * WatchScreens coroutine to take the indicators down while the stand's screen is open and put them
 * back when it closes. The purchase listener and the coroutine share isComplete, which ends the
 * coroutine's loop.
 */
#include "game/tutorial/steps/UpgradeTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/configs/UpgradeConfig.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/tools/EnumNames.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

// An Id of "Cart" with a type named "Speed" gives "Cart_Speed". The level query and the purchase
// event must use the same form, as ids are compared as whole strings.
std::string UpgradeIdOf(const UpgradeConfig& config, UpgradeType type) {
    return config.Id + "_" + EnumToString(type);
}

// One shared instance, created on the first call and returned by reference so that its functions
// can be filled in.
UpgradeStepPeers& UpgradeTutorialStep::DefaultPeers() {
    static UpgradeStepPeers defaults;
    return defaults;
}

void UpgradeTutorialStep::ResolveTargets() { upgradeZone = FindSceneTarget<UpgradeZone>(targetUpgradeZone); }

std::string UpgradeTutorialStep::CheckTargets() const {
    if (targetUpgradeZone.empty()) return "targetUpgradeZone is not set";
    if (!upgradeZone) return "no upgrade stand at '" + targetUpgradeZone + "'";
    if (!targetUpgradeConfig) return "targetUpgradeConfig is not set";
    // The config must list the chosen type; otherwise Run would wait for an id that this config
    // doesn't define.
    for (const UpgradeParamData& param : targetUpgradeConfig->UpgradeParamsData)
        if (param.UpgradeType == targetUpgradeType) return {};
    return "targetUpgradeConfig " + targetUpgradeConfig->Id + " has no " + EnumToString(targetUpgradeType) +
           " upgrade";
}

void UpgradeTutorialStep::Run() {
    UpgradeZone* zone = upgradeZone.Get();
    if (!zone || !targetUpgradeConfig) {
        CompleteTutorialStep();
        return;
    }
    targetUpgradeId = UpgradeIdOf(*targetUpgradeConfig, targetUpgradeType);
    // Bought before a restart that kept this step current.
    if (peers.upgradeLevel && peers.upgradeLevel(targetUpgradeId) > 0) {
        CompleteTutorialStep();
        return;
    }
    if (peers.subscribeUpgradeBought)
        upgradeBought = peers.subscribeUpgradeBought([this](const std::string& id) { UpgradeCompleteListener(id); });
    RegisterTutorialTarget(zone->GetTransform());
    SetTutorialView();
    WatchScreens().Forget(*this);
}

void UpgradeTutorialStep::SetTutorialView() {
    UpgradeZone* zone = upgradeZone.Get();
    if (!zone) return;
    ShowIndicators(zone->GetTransform());
    SpawnHint(hint);
}

engine::Task<> UpgradeTutorialStep::WatchScreens() {
    // Lives in the coroutine's frame, so the waits below can capture it by reference across
    // suspensions.
    const auto screenOpen = [this] {
        const UpgradeZone* zone = upgradeZone.Get();
        return zone && zone->CurrentUpgradeScreen();
    };
    while (!isComplete) {
        // Both waits also watch isComplete, so a purchase made with the screen open or closed lets
        // the coroutine finish.
        co_await engine::WaitUntil([&] { return isComplete || screenOpen(); });
        if (isComplete) co_return;
        RemoveIndicators();
        co_await engine::WaitWhile([&] { return !isComplete && screenOpen(); });
        // The screen was closed without the purchase, so the indicators and the hint come back and
        // the loop waits for the next opening.
        if (!isComplete) SetTutorialView();
    }
}

void UpgradeTutorialStep::UpgradeCompleteListener(const std::string& upgradeId) {
    // Purchases of other upgrades arrive here too and are ignored.
    if (upgradeId == targetUpgradeId) Complete();
}

void UpgradeTutorialStep::Complete() {
    // A repeated call does nothing, so the step is completed once. The flag is set before the
    // clean-up so that WatchScreens doesn't show the indicators again.
    if (isComplete) return;
    isComplete = true;
    upgradeBought.Reset();
    RemoveIndicators();
    CompleteTutorialStep();
}

void UpgradeTutorialStep::Fields(engine::Archive& a) {
    a("targetUpgradeZone", targetUpgradeZone);
    a("targetUpgradeConfig", targetUpgradeConfig);
    a("targetUpgradeType", targetUpgradeType);
    a("hint", hint);
}

} // namespace Kestrova
