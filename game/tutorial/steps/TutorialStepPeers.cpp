/*
 * Connects the upgrade and hiring steps to the managers and the staff screen through function
 * objects, so the steps themselves don't name those classes. SetTutorialStepPeers only stores the
 * functions; the managers are looked up at each call, so they need not exist yet when it runs. A
 * missing manager yields a neutral answer: level 0, no workers or an empty subscription.
 */
#include "game/tutorial/steps/TutorialStepPeers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/managers/WorkersManager.h"
#include "game/tutorial/TutorialServices.h"
#include "game/tutorial/steps/HireStaffTutorialStep.h"
#include "game/tutorial/steps/UpgradeTutorialStep.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "game/upgrades/UpgradesManager.h"

namespace Kestrova {
namespace {

// Walks the cards in screen order and returns the first hire card's button; cards of other kinds
// fail the cast and are skipped. Null when the object has no staff screen, the screen is inactive
// or no hire card has a button.
engine::Transform* FirstHireButton(engine::GameObject& screenObject) {
    const StaffUpgradeScreen* screen = screenObject.GetComponent<StaffUpgradeScreen>();
    if (!screen || !screen->IsActive()) return nullptr;
    for (const engine::Ref<UpgradeCardNew>& card : screen->Cards()) {
        const auto* hireCard = dynamic_cast<const StaffPurchaseCardNew*>(card.Get());
        const UpgradeButton* button = hireCard ? hireCard->Button() : nullptr;
        if (!button) continue;
        // Prefers the inner button's transform and falls back to the card button's own when that
        // reference is empty.
        if (engine::Button* tapped = button->button.Get()) return &tapped->GetTransform();
        return &button->GetTransform();
    }
    return nullptr;
}

} // namespace

void SetTutorialStepPeers() {
    UpgradeStepPeers& upgrade = UpgradeTutorialStep::DefaultPeers();
    upgrade.subscribeUpgradeBought = [](std::function<void(const std::string&)> handler) {
        UpgradesManager* upgrades = TutorialService<UpgradesManager>();
        return upgrades ? upgrades->OnConcreteUpdradeComplete.SubscribeScoped(std::move(handler)) : engine::Subscription{};
    };
    upgrade.upgradeLevel = [](const std::string& upgradeId) {
        const UpgradesManager* upgrades = TutorialService<UpgradesManager>();
        // Level 0 reads as not bought, so without a manager the upgrade step doesn't take its
        // upgrade for done.
        return upgrades ? upgrades->GetCurrentUpgradeLevel(upgradeId) : 0;
    };

    HireStepPeers& hire = HireStaffTutorialStep::DefaultPeers();
    hire.workersAmount = [] {
        const WorkersManager* workers = TutorialService<WorkersManager>();
        return workers ? workers->GetWorkersAmount() : 0;
    };
    hire.subscribeWorkerHired = [](std::function<void()> handler) {
        WorkersManager* workers = TutorialService<WorkersManager>();
        return workers ? workers->OnWorkerPurchased.SubscribeScoped(std::move(handler)) : engine::Subscription{};
    };
    hire.hireButton = FirstHireButton;
}

} // namespace Kestrova
