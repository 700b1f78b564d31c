#pragma once
// The first sale: the department's trucks are held back until this step runs; then a
// truck drives in with the camera riding along, the player fetches cleaned ore from the
// grinder's output zone until the hand stack is full and carries it to the trading zone.
// The step is complete when the truck has paid. Indicators point at the ore zone, then at
// the trading zone, and hide while the player is in a mine.
//
// A department that has already served a truck makes the step complete at once; its
// trucks, held back since start-up, are released then.
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class Backpack;
class GameModeSwitcher;
class ResourcesZone;
class SalesDepartment;

class TruckServiceTutorialStep : public TutorialStepBase {
public:
    static constexpr int kAfterArrivalMilliseconds = 500;
    static constexpr int kAfterFetchMilliseconds = 250;
    static constexpr float kTradingZoneFocusSeconds = 1.f;

    float runDelay = 0.f;
    // Scene path of the department whose truck is served ("Shop/Departments/OreDepartment").
    std::string targetSalesDepartment;
    std::string fetchHint;
    std::string deliverHint;

    bool IsValid() const override;
    void Prepare(bool isComplete) override;
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    engine::Transform* CurrentTarget() const { return currentTutorialTarget.Get(); }

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> ServeTruck();
    engine::Task<> FocusOnMovingTruck();
    engine::Task<> InteractWithGrinderZone();
    engine::Task<> InteractWithTradingZone();
    ResourcesZone* OreZone() const;
    Backpack* CarriedStack() const;

    void SetTutorialView(engine::Transform& target, const std::string& hint);
    void ForceDeSpawnTutorialView();
    void ForceSpawnTutorialView();
    void CompleteTruckServiceListener();
    bool IsInShop() const;

    engine::Ref<SalesDepartment> department;
    engine::Ref<engine::Transform> currentTutorialTarget;
    std::string currentHint;
    engine::Ref<GameModeSwitcher> gameModeSwitcher;
    bool isComplete = false;
};

} // namespace Kestrova
