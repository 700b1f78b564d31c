#pragma once
// The card that hires movers: one mark per hire slot, lit for each mover hired, and the
// price of the next hire (MAX once every slot is taken). The hiring itself belongs to the
// workers manager, found in the Mediator as IStaffHiring.
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/cards/UpgradeCardNew.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class IStaffHiring;

class StaffPurchaseCardNew : public UpgradeCardNew {
public:
    std::vector<engine::Ref<engine::GameObject>> amountCheckObjects;

    void Setup() override;
    void RefreshUpgradeData() override;
    void UpgradeRequest() override;
    bool HasStaff() const;

    void Fields(engine::Archive& a) override;

private:
    IStaffHiring* Hiring() const;
};

} // namespace Kestrova
