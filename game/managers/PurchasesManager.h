#pragma once
// The wallet: the player's coin balance, kept in PlayerDB::moneyAmount and changed only
// here. Every change raises OnMoneyAmountChanged (listeners read GetMoneyAmount).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kestrova {

class PlayerDB;

class PurchasesManager : public engine::Component {
public:
    engine::Event<> OnMoneyAmountChanged;

    void Awake() override;
    void Setup();

    bool HasAvailableMoney(int price) const;
    int GetMoneyAmount() const;
    // The balance saturates at the largest 32-bit value and never drops below 0 (a removal
    // larger than the balance empties it and is logged as an error).
    void AddMoney(int amount);
    void RemoveMoney(int amount);

private:
    void SetBalance(long long balance);
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
