/*
 * Walks through a player record in a fixed order and returns a text about the first number that
 * breaks its limit. RangeCheck is handed one field or map after another and holds a single
 * message; once that is set, later checks leave it alone, so the order of calls in
 * FindValueOutOfRange decides which of several problems is reported.
 */
#include "game/localdb/PlayerDBLimits.h"

#include "game/localdb/PlayerDB.h"
#include "game/tools/EnumNames.h"

namespace Kestrova {

namespace {

std::string KeyText(const std::string& key) { return "\"" + key + "\""; }
// Enum keys appear by name and string keys in quotes, so the message shows which map entry is
// meant.
template <class E>
    requires std::is_enum_v<E>
std::string KeyText(E key) {
    return EnumToString(key);
}

// Collects the first value below its floor.
class RangeCheck {
public:
    void AtLeast(int floor, int value, const std::string& what) {
        // The empty message doubles as the "nothing found yet" flag. The floor itself passes: with
        // floor 0, a value of 0 is accepted and -1 is reported.
        if (problem_.empty() && value < floor) problem_ = what + " is " + std::to_string(value) + ", below " + std::to_string(floor);
    }
    template <class K>
    void CountsOf(const SerializableDictionary<K, int>& map, const std::string& what) {
        for (const auto& entry : map) AtLeast(0, entry.value, what + "[" + KeyText(entry.key) + "]");
    }
    void Purchases(const SerializableDictionary<std::string, PurchaseData>& purchases) {
        for (const auto& entry : purchases) {
            const std::string what = "purchaseData[" + KeyText(entry.key) + "]";
            AtLeast(0, entry.value.price, what + ".price");
            AtLeast(0, entry.value.remainingPrice, what + ".remainingPrice");
            // Equal amounts pass, since nothing has been paid yet: price 100 with 100 remaining is
            // fine, 120 remaining is reported. This test does not go through AtLeast, so it has to
            // check for an earlier problem itself.
            if (problem_.empty() && entry.value.remainingPrice > entry.value.price)
                problem_ = what + ".remainingPrice is " + std::to_string(entry.value.remainingPrice) + ", above its price " +
                           std::to_string(entry.value.price);
        }
    }
    // Moves the message out, so this is the last call on a check.
    std::string Take() { return std::move(problem_); }

private:
    std::string problem_;
};

} // namespace

// The score is left unchecked: it is a sum of points, not a count of things.
std::string FindValueOutOfRange(const PlayerDB& player) {
    RangeCheck check;
    check.AtLeast(0, player.tutorialIndex, "tutorialIndex");
    check.AtLeast(0, player.moneyAmount.Value(), "moneyAmount");
    check.Purchases(player.purchaseData);
    check.CountsOf(player.upgradesLevelsData, "upgradesLevelsData");
    check.CountsOf(player.serviceOrdersAmountData, "serviceOrdersAmountData");
    check.AtLeast(0, player.currentUnlockedMinesAmount, "currentUnlockedMinesAmount");
    check.AtLeast(0, player.currentMineIndex, "currentMineIndex");
    check.AtLeast(0, player.currentMineLevelIndex, "currentMineLevelIndex");
    check.CountsOf(player.purchasedWorkersAmountByType, "purchasedWorkersAmountByType");
    check.CountsOf(player.truckServicedAmountById, "truckServicedAmountById");
    return check.Take();
}

} // namespace Kestrova
