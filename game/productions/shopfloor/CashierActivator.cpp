#include "game/productions/shopfloor/CashierActivator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/characters/workers/Cashier.h"
#include "game/core/Mediator.h"
#include "game/managers/WorkersManager.h"
#include "game/productions/shopfloor/Cashbox.h"

namespace Kestrova {

void CashierActivator::Setup() {
    if (!cashbox) {
        engine::Log::Error("CashierActivator {}: no cashbox; no cashier is offered", GetGameObject().Name());
        GetGameObject().SetActive(false);
        return;
    }
    if (cashbox->IsActive()) {
        SetupPurchaseState();
        return;
    }
    GetGameObject().SetActive(false);
    cashboxActivation = cashbox->OnActivate.SubscribeScoped([this] { OnCashboxActivated(); });
}

void CashierActivator::OnCashboxActivated() {
    cashboxActivation.Reset();
    GetGameObject().SetActive(true);
    SetupPurchaseState();
}

engine::Task<> CashierActivator::ActivateLogic() {
    ActivateImmediateLogic();
    co_return;
}

void CashierActivator::ActivateImmediateLogic() {
    Mediator* mediator = Mediator::Instance();
    auto* workers = mediator ? mediator->Get<WorkersManager>() : nullptr;
    Worker* worker = workers ? workers->ImmediatePurchaseWorker(WorkerType::Cashier) : nullptr;
    auto* cashier = dynamic_cast<Cashier*>(worker);
    if (!cashier) {
        engine::Log::Error("CashierActivator {}: the workers manager gave no Cashier; the cashbox keeps no cashier",
                           GetGameObject().Name());
        return;
    }
    if (cashbox) cashier->RunForTargetCashbox(*cashbox);
}

std::string CashierActivator::GetId() const {
    return (cashbox ? cashbox->GetGameObject().Name() : std::string()) + "_" + GetGameObject().Name();
}

void CashierActivator::Fields(engine::Archive& a) {
    PurchaseObjectBase::Fields(a);
    a("cashbox", cashbox);
}

} // namespace Kestrova
