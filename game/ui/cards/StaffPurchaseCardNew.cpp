/*
 * Sells worker hires without storing any hiring state: the hired count, the next price and whether
 * a hire is left are asked of IStaffHiring at each refresh. A click arrives in UpgradeRequest,
 * which buys, reports the hire and raises the refresh event that leads back to RefreshUpgradeData.
 */
#include "game/ui/cards/StaffPurchaseCardNew.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/abstract/IStaffHiring.h"
#include "game/core/Mediator.h"
#include "game/upgrades/UpgradesManager.h"

namespace Kestrova {

void StaffPurchaseCardNew::Fields(engine::Archive& a) {
    UpgradeCardNew::Fields(a);
    a("amountCheckObjects", amountCheckObjects);
}

// Looked up at each use: the workers manager may come and go with its part of the scene.
IStaffHiring* StaffPurchaseCardNew::Hiring() const {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<IStaffHiring>() : nullptr;
}

void StaffPurchaseCardNew::Setup() { UpgradeCardNew::Setup(); }

bool StaffPurchaseCardNew::HasStaff() const {
    IStaffHiring* hiring = Hiring();
    return hiring && hiring->GetWorkersAmount() > 0;
}

void StaffPurchaseCardNew::RefreshUpgradeData() {
    IStaffHiring* hiring = Hiring();
    const int hired = hiring ? hiring->GetWorkersAmount() : 0;
    // With 2 hired and 4 marks, marks 0 and 1 light up and 2 and 3 go dark; without a workers
    // manager the count is 0 and all go dark.
    for (std::size_t i = 0; i < amountCheckObjects.size(); ++i)
        if (engine::GameObject* mark = amountCheckObjects[i].Get()) mark->SetActive(static_cast<int>(i) < hired);
    if (hiring && hiring->HasAvailableWorkerPurchase()) ShowPrice(hiring->GetNextWorkerPurchasePrice());
    else ShowMax();
}

void StaffPurchaseCardNew::UpgradeRequest() {
    IStaffHiring* hiring = Hiring();
    // A refused purchase ends here, with no report and no refresh.
    if (!hiring || !hiring->TryPurchaseWorker()) return;
    Mediator* mediator = Mediator::Instance();
    if (auto* upgrades = mediator ? mediator->Get<UpgradesManager>() : nullptr) upgrades->HireStaffInvoke("HireStaff", hiring->GetWorkersAmount());
    RefreshInvoke();
}

} // namespace Kestrova
