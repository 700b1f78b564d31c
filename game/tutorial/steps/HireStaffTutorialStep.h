#pragma once
// Points at the staff stand and waits for a mover to be hired. When the stand's screen is
// ready to hire, the zone's indicators go and a pulsing hand sits on the hire button;
// when the screen closes without a hire, the indicators come back. Any hire completes the
// step (it may close the screen too); with targetWorkersAmount movers already hired there
// is nothing to do.
//
// The hiring and the staff screen reach the step through HireStepPeers, filled where they
// are registered; without them the step points at the stand and waits:
//
//   HireStaffTutorialStep::DefaultPeers().workersAmount = [] { return workers.GetWorkersAmount(); };
//   HireStaffTutorialStep::DefaultPeers().subscribeWorkerHired = [](auto handler) {
//       return workers.OnConcreteWorkerPurchased.SubscribeScoped([h = std::move(handler)](Worker&) { h(); });
//   };
//   HireStaffTutorialStep::DefaultPeers().hireButton = [](engine::GameObject& screen) -> engine::Transform* {
//       ... the first hire card's button once a staff screen has finished opening, else nothing
//   };
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class UpgradeZone;

struct HireStepPeers {
    std::function<int()> workersAmount;
    // Calls the handler on every hire, until the subscription ends.
    std::function<engine::Subscription(std::function<void()>)> subscribeWorkerHired;
    // The button the hand points at on an open screen: nothing for another kind of screen
    // or one still opening.
    std::function<engine::Transform*(engine::GameObject& screen)> hireButton;
};

class HireStaffTutorialStep : public TutorialStepBase {
public:
    // Scene path of the staff stand.
    std::string targetUpgradeZone;
    int targetWorkersAmount = 1;
    // Shown with the indicators; none when empty.
    std::string hint;
    bool withForceCloseScreen = false;

    // What every new step starts with (copied at construction).
    static HireStepPeers& DefaultPeers();
    HireStepPeers& Peers() { return peers; }

    bool IsValid() const override;
    void Prepare(bool) override {}
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    void Fields(engine::Archive& a) override;

private:
    engine::GameObject* OpenScreen() const;
    engine::Transform* HireButton(engine::GameObject& screen) const;
    void SetTutorialView();
    engine::Task<> WatchScreens();
    void WorkerPurchasedListener();

    engine::Ref<UpgradeZone> upgradeZone;
    bool isComplete = false;
    engine::Subscription workerHired;
    HireStepPeers peers = DefaultPeers();
};

} // namespace Kestrova
