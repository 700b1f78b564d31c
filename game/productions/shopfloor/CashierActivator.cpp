/*
 * Turns a purchase into a working cashier: set-up waits for the cashbox to be active, and both
 * ways of activating take a cashier from the workers manager and send it to that cashbox.
 */
#include "game/productions/shopfloor/CashierActivator.h"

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
    ShowWhenReady(cashbox->IsActive(), cashbox->OnActivate);
}

void CashierActivator::ShowOffer() { SetupPurchaseState(); }

engine::Task<> CashierActivator::ActivateLogic() {
    // A new purchase and a restored one hire the same way.
    ActivateImmediateLogic();
    co_return;
}

void CashierActivator::ActivateImmediateLogic() {
    Mediator* mediator = Mediator::Instance();
    auto* workers = mediator ? mediator->Get<WorkersManager>() : nullptr;
    Worker* worker = workers ? workers->ImmediatePurchaseWorker(WorkerType::Cashier) : nullptr;
    auto* cashier = dynamic_cast<Cashier*>(worker);
    // One check covers a missing mediator, manager or worker and a worker of another class, since
    // dynamic_cast of null gives null.
    if (!cashier) {
        engine::Log::Error("CashierActivator {}: the workers manager gave no Cashier; the cashbox keeps no cashier",
                           GetGameObject().Name());
        return;
    }
    if (cashbox) cashier->RunForTargetCashbox(*cashbox);
}

} // namespace Kestrova
