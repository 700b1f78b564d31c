#pragma once
// The player's two coin routines:
//   collecting from a money zone in waves: one coin a wave, or ceil(n / 20) coins when the
//   zone held n > 20 coins at the start; each coin flies to the player for three times the
//   current cooldown (0.05 s, shortened by 5% after each wave) and credits its value to the
//   wallet when it lands;
//   paying into a money receiver (a purchase zone) coin by coin: the coin value (1, 5, 10 or
//   100) follows what the receiver still wants and what the wallet holds; each throw debits
//   the wallet and counts at the receiver at once, and is credited there on landing; the
//   interval starts at 0.1 s and shrinks by 5% a coin, a flight lasts three intervals.
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Kestrova {

class IMoneyReceiver;
class MoneyResourcesZone;
class Player;
struct PlayerZoneInteractions;

// Coins a collecting wave takes from a zone that held `heldAtStart` coins.
int CoinsPerCollectWave(int heldAtStart);
// The value of the next paid coin: 1 up to 10 wanted, 5 up to 100, 10 up to 500, else 100;
// 1 whenever the wallet cannot cover the larger value.
int PaymentCoinValue(int remainingAmount, int walletAmount);

engine::Routine AcceptingMoneyCoroutine(Player& player, engine::Ref<MoneyResourcesZone> moneySender);
engine::Routine SendingMoneyCoroutine(Player& player, engine::Ref<IMoneyReceiver> moneyReceiver);

// Plugs both routines into the player's zone dispatch.
void AddPlayerMoneyInteractions(PlayerZoneInteractions& interactions);

} // namespace Kestrova
