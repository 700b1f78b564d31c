#include "game/managers/PurchasesManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"

namespace Kestrova {

void PurchasesManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<PurchasesManager>(this);
}

void PurchasesManager::Setup() {
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
}

bool PurchasesManager::HasAvailableMoney(int price) const { return GetMoneyAmount() >= price; }

int PurchasesManager::GetMoneyAmount() const { return playerDB ? playerDB->moneyAmount.Value() : 0; }

void PurchasesManager::AddMoney(int amount) { SetBalance(static_cast<long long>(GetMoneyAmount()) + amount); }

void PurchasesManager::RemoveMoney(int amount) {
    const long long balance = static_cast<long long>(GetMoneyAmount()) - amount;
    if (balance < 0)
        engine::Log::Error("Wallet: removing {} from a balance of {}; the balance stops at 0", amount, GetMoneyAmount());
    SetBalance(balance);
}

void PurchasesManager::SetBalance(long long balance) {
    if (!playerDB) {
        engine::Log::Error("Wallet used before the player record was loaded");
        return;
    }
    playerDB->moneyAmount.SetValue(static_cast<int>(std::clamp<long long>(balance, 0, INT_MAX)));
    OnMoneyAmountChanged.Invoke();
}

} // namespace Kestrova
