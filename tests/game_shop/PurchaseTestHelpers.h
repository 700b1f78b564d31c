#pragma once
// An offer in the yard: a PurchasableProp with its looks and its purchase zone, loaded
// from scene JSON the way the content builds it.
#include <string>

#include "engine/core/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/productions/purchases/PurchasableProp.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "tests/game_shop/ShopTestWorld.h"

struct Offer {
    Kestrova::PurchasableProp* object = nullptr;
    Kestrova::PurchaseZone* zone = nullptr;
    engine::GameObject* closedLook = nullptr;
    engine::GameObject* boughtLook = nullptr;
};

// The purchase zone child of the purchasable object at `ownerPath`, with its marking, price
// text and fill image.
inline nlohmann::json PurchaseZoneObject(const std::string& ownerPath) {
    const std::string zone = ownerPath + "/PurchaseZone";
    return {{"name", "PurchaseZone"},
            {"components",
             {{{"type", "PurchaseZone"},
               {"fields", {{"zoneView", zone + "/Marking"}, {"priceText", zone + "/Price#Text"}, {"fillImage", zone + "/Fill#Image"}}}}}},
            {"children",
             {{{"name", "Marking"}},
              {{"name", "Price"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Fill"}, {"components", {{{"type", "Image"}, {"fields", {{"type", "Filled"}}}}}}}}}};
}

inline Offer AddOffer(ShopTestWorld& yard, const std::string& name, int price, int score, int threshold) {
    const nlohmann::json object = {
        {"name", name},
        {"components",
         {{{"type", "PurchasableProp"},
           {"fields",
            {{"purchasableData", {{"purchasePrice", price}, {"scoreAmount", score}, {"targetScoreAmount", threshold}}},
             {"zeroLevelView", name + "/Closed"},
             {"view", name + "/Bought"}}}}}},
        {"children",
         {{{"name", "Closed"}},
          {{"name", "Bought"}, {"active", false}},
          PurchaseZoneObject(name)}}};
    engine::LoadSceneJson(yard.World(), {{"objects", {object}}}, name);
    Offer offer;
    engine::GameObject* root = yard.Scene().Find(name);
    offer.object = root->GetComponent<Kestrova::PurchasableProp>();
    offer.zone = root->GetComponentInChildren<Kestrova::PurchaseZone>(true);
    offer.closedLook = yard.Scene().Find(name + "/Closed");
    offer.boughtLook = yard.Scene().Find(name + "/Bought");
    return offer;
}

// A coin thrown now and landing now.
inline void PayAndLand(Kestrova::PurchaseZone& zone, int amount) {
    zone.AddMoney(amount);
    zone.ApplyAddMoney(amount);
}
