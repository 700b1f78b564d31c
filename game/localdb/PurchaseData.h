#pragma once
// The saved progress of one purchasable object: its price and what is still to be paid.
// One object is shared by PlayerDB::purchaseData and the object's purchase zone (entries
// of the map keep their address).
#include "game/tools/json/JsonPresence.h"

namespace Kestrova {

struct PurchaseData {
    int price = 0;
    int remainingPrice = 0;

    template <class V>
    void Fields(V& v) {
        // Without either, a default entry would read as bought.
        v("price", price, JsonPresence::Required);
        v("remainingPrice", remainingPrice, JsonPresence::Required);
    }
    bool operator==(const PurchaseData&) const = default;
};

} // namespace Kestrova
