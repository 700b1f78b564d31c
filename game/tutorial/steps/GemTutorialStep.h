#pragma once
// Introduces gems and the gem department. The department is hidden from start-up. The step
// waits for the first gem to reach the grinder and for the player's return to the yard,
// films the cleaned gem landing in the grinder's gem output zone, reveals the department
// and its purchase zone, waits for the purchase and for the player to take the first gem
// product from the department's press, and ends with a shot of the trading zone. Movers
// keep off the press's zones meanwhile.
//
// The gem wait and the recycling shot are left out when there is nothing to introduce: the
// department already bought, its purchase zone missing, or offered and partly paid.
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace engine {
class VirtualCamera;
}

namespace Kestrova {

class PurchaseZone;
class ResourcesZone;
class SalesDepartment;
struct GrinderOutputGroup;

class GemTutorialStep : public TutorialStepBase {
public:
    static constexpr float kRecyclingShotFieldOfViewCut = 5.f;

    // Scene paths: the virtual camera of the recycling shot and the department revealed.
    std::string mineEntranceCamera;
    std::string gemSalesDepartment;

    bool IsValid() const override { return true; }
    void Prepare(bool isComplete) override;
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    void Fields(engine::Archive& a) override;

private:
    // The last grinder output group whose zone takes gems.
    static const GrinderOutputGroup* GemOutputGroup();
    // The department's zone, shown or hidden.
    PurchaseZone* DepartmentPurchaseZone() const;
    bool SkipsGemIntroduction() const;
    void LockPressZones(bool locked) const;

    engine::Task<> RunSubSteps();
    engine::Task<> WaitGem();
    engine::Task<> WaitSwitchShopGameMode();
    engine::Task<> FocusOnGemRecycling();
    engine::Task<> PurchaseSalesDepartment();
    engine::Task<> WaitGemPickUp();
    engine::Task<> FocusOnTruck();

    engine::Ref<engine::VirtualCamera> recyclingCamera;
    engine::Ref<SalesDepartment> gemDepartment;
};

} // namespace Kestrova
