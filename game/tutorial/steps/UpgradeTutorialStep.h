#pragma once
// Points at an upgrade stand and waits for one upgrade to be bought on the screen it
// opens. While the screen is open the zone's indicators are off; when it closes without
// that purchase they come back, and the next visit is watched the same way. The stand is
// the navigation button's target from the start and stays so.
//
// The upgrade registry reaches the step through UpgradeStepPeers, filled where the
// registry is registered; without it the step points at the stand and waits:
//
//   UpgradeTutorialStep::DefaultPeers().subscribeUpgradeBought = [](auto handler) {
//       return upgradesManager.OnConcreteUpgradeComplete.SubscribeScoped(std::move(handler));
//   };
//   UpgradeTutorialStep::DefaultPeers().upgradeLevel = [](const std::string& id) { return ...; };
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/UpgradeType.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class UpgradeConfig;
class UpgradeZone;

struct UpgradeStepPeers {
    // Calls the handler with the id of every upgrade bought, until the subscription ends.
    std::function<engine::Subscription(std::function<void(const std::string& upgradeId)>)> subscribeUpgradeBought;
    // The saved level of an upgrade by id.
    std::function<int(const std::string& upgradeId)> upgradeLevel;
};

// The id the registry saves an upgrade under: "{configuration Id}_{UpgradeType name}".
std::string UpgradeIdOf(const UpgradeConfig& config, UpgradeType type);

class UpgradeTutorialStep : public TutorialStepBase {
public:
    // Scene path of the stand.
    std::string targetUpgradeZone;
    std::shared_ptr<UpgradeConfig> targetUpgradeConfig;
    UpgradeType targetUpgradeType = UpgradeType::Unknown;
    // Shown with the indicators; none when empty.
    std::string hint;

    // What every new step starts with (copied at construction).
    static UpgradeStepPeers& DefaultPeers();
    UpgradeStepPeers& Peers() { return peers; }

    bool IsValid() const override { return true; }
    void Prepare(bool) override {}
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    const std::string& TargetUpgradeId() const { return targetUpgradeId; }

    void Fields(engine::Archive& a) override;

private:
    void SetTutorialView();
    engine::Task<> WatchScreens();
    void UpgradeCompleteListener(const std::string& upgradeId);
    void Complete();

    engine::Ref<UpgradeZone> upgradeZone;
    std::string targetUpgradeId;
    bool isComplete = false;
    engine::Subscription upgradeBought;
    UpgradeStepPeers peers = DefaultPeers();
};

} // namespace Kestrova
