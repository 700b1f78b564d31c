#pragma once
// The saved progress of one purchasable object: its price and what is still to be paid.
// One object is shared by PlayerDB::purchaseData and the object's purchase zone (entries
// of the map keep their address).
namespace Kestrova {

struct PurchaseData {
    int price = 0;
    int remainingPrice = 0;

    template <class V>
    void Fields(V& v) {
        v("price", price);
        v("remainingPrice", remainingPrice);
    }
    bool operator==(const PurchaseData&) const = default;
};

} // namespace Kestrova
