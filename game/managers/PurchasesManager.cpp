/*
 * Keeps the coin balance in the player record and accounts for coins still in flight. Ordinary
 * credits and debits pass through SetBalance, which clamps the result and raises the change event,
 * while a booking writes to the record directly and stays silent. Setup must find the record
 * first: without it the balance reads as 0 and a change is only logged.
 */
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

// The sum is widened before adding, so a balance near INT_MAX saturates in SetBalance instead of
// overflowing.
void PurchasesManager::AddMoney(int amount) { SetBalance(static_cast<long long>(GetMoneyAmount()) + amount); }

void PurchasesManager::RemoveMoney(int amount) {
    const long long balance = static_cast<long long>(GetMoneyAmount()) - amount;
    if (balance < 0)
        engine::Log::Error("Wallet: removing {} from a balance of {}; the balance stops at 0", amount, GetMoneyAmount());
    SetBalance(balance);
}

PurchasesManager::IncomingMoney PurchasesManager::ExpectMoney(int amount) {
    // Pruning only when the list is full keeps it near the number of coins in the air.
    if (incomingMoney.size() == incomingMoney.capacity()) PruneClosedTickets();
    // The list holds only a weak reference, so the ticket lives exactly as long as the flight's
    // own copy. A negative amount owes 0.
    auto ticket = std::make_shared<int>(std::max(amount, 0));
    incomingMoney.push_back(ticket);
    return ticket;
}

void PurchasesManager::AddIncomingMoney(const IncomingMoney& ticket, int amount) {
    // Zero marks a ticket as landed, so it is no longer counted even while the flight still holds
    // it.
    if (ticket) *ticket = 0;
    // With 4 still booked and a landing of 10, 4 are taken off the booking and only 6 are added to
    // the balance.
    const int alreadyBooked = std::clamp(amount, 0, bookedIncomingMoney);
    bookedIncomingMoney -= alreadyBooked;
    SetBalance(static_cast<long long>(GetMoneyAmount()) + (amount - alreadyBooked));
}

void PurchasesManager::PruneClosedTickets() {
    std::erase_if(incomingMoney, [](const std::weak_ptr<int>& ticket) {
        const std::shared_ptr<int> owed = ticket.lock();
        return !owed || *owed == 0;
    });
}

int PurchasesManager::IncomingMoneyAmount() {
    PruneClosedTickets();
    long long owed = 0;
    for (const std::weak_ptr<int>& ticket : incomingMoney)
        if (const std::shared_ptr<int> amount = ticket.lock()) owed += *amount;
    return static_cast<int>(std::min<long long>(owed, INT_MAX));
}

void PurchasesManager::BookIncomingMoney() {
    // A second booking on top of a standing one would count the same coins twice.
    if (!playerDB || bookedIncomingMoney != 0) return;
    const int before = GetMoneyAmount();
    const long long booked = static_cast<long long>(before) + IncomingMoneyAmount();
    playerDB->moneyAmount.SetValue(static_cast<int>(std::min<long long>(booked, INT_MAX)));
    // Records what was really added, not what was owed: at 5 below INT_MAX with 20 owed, only 5
    // are booked and later taken back.
    bookedIncomingMoney = GetMoneyAmount() - before;
}

void PurchasesManager::ClearIncomingMoneyBooking() {
    if (!playerDB || bookedIncomingMoney == 0) return;
    // Money spent while the booking stood can leave less than the booking, so the result stops at
    // 0.
    playerDB->moneyAmount.SetValue(std::max(GetMoneyAmount() - bookedIncomingMoney, 0));
    bookedIncomingMoney = 0;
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
