#pragma once
// Coins in and out of money zones, as a truck pays and as the player collects.
#include "game/Level.h"
#include "game/productions/Money.h"
#include "game/productions/MoneyResourcesZone.h"
#include "tests/game_shop/ShopTestWorld.h"

// Lays `count` ordinary coins into the zone the way a truck's payment does.
inline void PayCoins(ShopTestWorld& yard, Kestrova::MoneyResourcesZone& zone, int count) {
    for (int i = 0; i < count; ++i) {
        Kestrova::Resource* coin = yard.resources->GetResource(Kestrova::ResourceType::Money, Kestrova::ResourceGradeType::Default);
        ASSERT_NE(coin, nullptr);
        coin->GetTransform().SetParent(zone.GetResourceReceiveRootPoint(), false);
        coin->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*coin));
        zone.AddResource(*coin);
    }
}

// Takes every coin out of the zone; returns the value they carry.
inline int TakeAllCoins(ShopTestWorld& yard, Kestrova::MoneyResourcesZone& zone) {
    int value = 0;
    while (zone.HasResources()) {
        auto* coin = dynamic_cast<Kestrova::Money*>(zone.GetResource());
        if (!coin) break;
        value += coin->CurrentValue();
        yard.resources->ReturnResource(*coin);
    }
    return value;
}

inline Kestrova::MoneyResourcesZone& NewMoneyZone(ShopTestWorld& yard, const std::string& id = "Department_Money") {
    auto& zone = yard.Add<Kestrova::MoneyResourcesZone>("Money");
    zone.Setup(id);
    return zone;
}

// A level whose only part is the yard's shop controller, so that a pause books what the
// shop books before the write. Its object stays off: its start-up sequence is not run.
inline Kestrova::Level& AddSavingLevel(ShopTestWorld& yard) {
    engine::GameObject& levelObject = yard.Scene().CreateObject("Level");
    levelObject.SetActive(false);
    auto& level = levelObject.AddComponent<Kestrova::Level>();
    level.shopController = yard.shop;
    yard.mediator->Add<Kestrova::Level>(&level);
    return level;
}
