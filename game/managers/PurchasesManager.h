#pragma once
// The wallet: the player's coin balance, kept in PlayerDB::moneyAmount and changed only
// here. Every change raises OnMoneyAmountChanged (listeners read GetMoneyAmount).
//
// Collected coins are credited when they land, but leave their pile's saved list at the
// throw. The wallet keeps a ticket for each coin in the air, so that a write can count the
// coins still flying (BookIncomingMoney) and take the booking back afterwards.
#include <memory>
#include <vector>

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

    // --- coins on their way to the wallet ---
    // A ticket for `amount` still to come. The flight holds it for as long as it may land;
    // a flight dropped without landing drops its ticket and owes nothing any more.
    using IncomingMoney = std::shared_ptr<int>;
    IncomingMoney ExpectMoney(int amount);
    // The landing: credits `amount` and closes the ticket. While a booking stands, the
    // booked part of the landing is already in the balance and is not added again.
    void AddIncomingMoney(const IncomingMoney& ticket, int amount);
    // What the tickets that may still land owe.
    int IncomingMoneyAmount();
    // Around a write: the coins in the air are put into the balance (up to its limit), and
    // what is left of that booking is taken back out afterwards. Neither raises
    // OnMoneyAmountChanged: the booking is there for the write only.
    void BookIncomingMoney();
    void ClearIncomingMoneyBooking();
    int BookedIncomingMoney() const { return bookedIncomingMoney; }

private:
    void SetBalance(long long balance);
    void PruneClosedTickets();
    PlayerDB* playerDB = nullptr;
    std::vector<std::weak_ptr<int>> incomingMoney;
    int bookedIncomingMoney = 0;
};

} // namespace Kestrova
