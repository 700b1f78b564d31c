#pragma once
// A money zone standing on its own in the yard (not part of a sales department): it sets
// the zone up under the key "<pile object name>_<zone object name>" and, the first time
// the player record meets the pile, lays `startingCoins` ordinary coins into it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mining/shop/IShopObject.h"

namespace Kestrova {

class MoneyResourcesZone;

class MoneyPile : public engine::Component, public IShopObject {
public:
    void Setup() override;

    MoneyResourcesZone* Zone() const { return zone.Get(); }
    void Fields(engine::Archive& a) override;

private:
    void LayStartingCoins();

    engine::Ref<MoneyResourcesZone> zone;
    int startingCoins = 0;
};

} // namespace Kestrova
