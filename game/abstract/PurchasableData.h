#pragma once
// The offer of a purchasable object, set in the editor.
#include "engine/core/Fields.h"

namespace Kestrova {

struct PurchasableData {
    int purchasePrice = 0;     // price in coins
    int scoreAmount = 0;       // shop score added when the purchase completes
    int targetScoreAmount = 0; // shop score needed before its purchase zone shows; 0: from the start

    void Fields(engine::Archive& a) {
        a("purchasePrice", purchasePrice);
        a("scoreAmount", scoreAmount);
        a("targetScoreAmount", targetScoreAmount);
    }
    bool operator==(const PurchasableData&) const = default;
};

} // namespace Kestrova
