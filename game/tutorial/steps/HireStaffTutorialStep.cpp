/*
 * Alternates between pointing at the staff stand and pointing at its hire button until a hire is
 * reported. Run subscribes to hires, shows the first view and starts WatchScreens, which loops
 * over the visits to the screen. The two sides meet in isComplete: the hire listener sets it, and
 * the loop's waits test it so that they end.
 */
#include "game/tutorial/steps/HireStaffTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/productions/zones/UpgradeZone.h"

namespace Kestrova {

HireStepPeers& HireStaffTutorialStep::DefaultPeers() {
    static HireStepPeers defaults;
    return defaults;
}

bool HireStaffTutorialStep::IsValid() const {
    // Without a workersAmount peer the count is 0, so the step stays valid. With a target of 2,
    // one hired mover leaves it valid and two do not.
    const int hired = peers.workersAmount ? peers.workersAmount() : 0;
    return hired < targetWorkersAmount;
}

void HireStaffTutorialStep::ResolveTargets() { upgradeZone = FindSceneTarget<UpgradeZone>(targetUpgradeZone); }

std::string HireStaffTutorialStep::CheckTargets() const {
    if (targetUpgradeZone.empty()) return "targetUpgradeZone is not set";
    if (!upgradeZone) return "no upgrade stand at '" + targetUpgradeZone + "'";
    return {};
}

void HireStaffTutorialStep::Run() {
    if (!IsValid() || !upgradeZone) {
        CompleteTutorialStep();
        return;
    }
    if (peers.subscribeWorkerHired) workerHired = peers.subscribeWorkerHired([this] { WorkerPurchasedListener(); });
    SetTutorialView();
    WatchScreens().Forget(*this);
}

engine::GameObject* HireStaffTutorialStep::OpenScreen() const {
    const UpgradeZone* zone = upgradeZone.Get();
    return zone ? zone->CurrentUpgradeScreen() : nullptr;
}

engine::Transform* HireStaffTutorialStep::HireButton(engine::GameObject& screen) const {
    return peers.hireButton ? peers.hireButton(screen) : nullptr;
}

void HireStaffTutorialStep::SetTutorialView() {
    UpgradeZone* zone = upgradeZone.Get();
    if (!zone) return;
    ShowIndicators(zone->GetTransform());
    SpawnHint(hint);
}

// One visit a loop: the screen opens, becomes ready (or closes first), and closes.
engine::Task<> HireStaffTutorialStep::WatchScreens() {
    engine::Transform* button = nullptr;
    while (!isComplete) {
        co_await engine::WaitUntil([&] { return isComplete || OpenScreen(); });
        // Ends on completion, on a ready button or on a closed screen, which leaves the button
        // null. A screen of another kind also gives no button, so the wait then lasts until it
        // closes.
        co_await engine::WaitUntil([&] {
            engine::GameObject* screen = OpenScreen();
            button = screen ? HireButton(*screen) : nullptr;
            return isComplete || !screen || button;
        });
        if (isComplete) co_return;
        if (!button) continue; // closed before it was ready: the indicators never left
        RemoveIndicators();
        SpawnHand(*button);
        co_await engine::WaitWhile([&] { return !isComplete && OpenScreen(); });
        // The hand went with the closed screen.
        if (!isComplete) SetTutorialView();
    }
}

void HireStaffTutorialStep::WorkerPurchasedListener() {
    // A further hire must not complete the step twice. The flag is set before anything is removed,
    // so WatchScreens does not put the indicators back.
    if (isComplete) return;
    isComplete = true;
    workerHired.Reset();
    RemoveIndicators();
    RemoveHand();
    UpgradeZone* zone = upgradeZone.Get();
    // An open screen is only found through a live zone, so testing the screen first allows the
    // zone to be dereferenced.
    if (engine::GameObject* screen = OpenScreen(); withForceCloseScreen && screen && zone->Screens().close)
        zone->Screens().close(*screen);
    CompleteTutorialStep();
}

void HireStaffTutorialStep::Fields(engine::Archive& a) {
    a("targetUpgradeZone", targetUpgradeZone);
    // With a target of 0 the step would count as done before anyone was hired.
    a("targetWorkersAmount", targetWorkersAmount, engine::AtLeast(1));
    a("withForceCloseScreen", withForceCloseScreen);
    a("hint", hint);
}

} // namespace Kestrova
