#pragma once
// The shop test yard with what the counter needs: the upgrade registry, a shop manager that
// prices copper at 4 and silver at 6, and a workers manager whose cashier template holds a
// bare Cashier. Cashboxes, cashier activators and upgraders are loaded from scene JSON the
// way the content builds them; each one's set-up is called by the test, as the shop floor's
// start-up would.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneFile.h"
#include "game/characters/backpack/Backpack.h"
#include "game/characters/customers/Customer.h"
#include "game/characters/workers/Cashier.h"
#include "game/managers/WorkersManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/CashierActivator.h"
#include "game/productions/shopfloor/CashierUpgradeConfig.h"
#include "game/productions/shopfloor/CashierUpgrader.h"
#include "game/upgrades/UpgradesManager.h"
#include "tests/game_shop/PurchaseTestHelpers.h"
#include "tests/game_shop/ShopTestWorld.h"

namespace counter_test {

constexpr int kCopperPrice = 4;
constexpr int kSilverPrice = 6;
constexpr const char* kSpeedConfigPath = "configs/CashierSpeed.json";

inline nlohmann::json Position(engine::Vec3 p) { return {p.x, p.y, p.z}; }

struct CashboxLayout {
    std::string name = "Cashbox";
    std::vector<engine::Vec3> waypoints{{0.f, 0.f, 0.f}, {0.f, 0.f, 2.5f}};
    float offset = 1.f;
    engine::Vec3 servicePoint{0.f, 0.f, -1.f};
    int price = 0; // 0: no purchase zone, bought from the start
};

inline nlohmann::json CashboxObject(const CashboxLayout& layout) {
    const std::string& n = layout.name;
    nlohmann::json waypoints = nlohmann::json::array();
    for (std::size_t i = 0; i < layout.waypoints.size(); ++i)
        waypoints.push_back({{"name", "W" + std::to_string(i)}, {"position", Position(layout.waypoints[i])}});
    nlohmann::json children = {
        {{"name", "ServicePoint"}, {"position", Position(layout.servicePoint)}},
        {{"name", "QueuePath"}, {"children", waypoints}},
        {{"name", "CashierPoint"}, {"position", {1.f, 0.f, -1.f}}},
        {{"name", "Marker"}, {"components", {{{"type", "SpriteRenderer"}}}}},
        {{"name", "Money"}, {"components", {{{"type", "MoneyResourcesZone"}}}}},
        {{"name", "View"}},
    };
    if (layout.price > 0) children.push_back(PurchaseZoneObject(n));
    return {{"name", n},
            {"components",
             {{{"type", "Cashbox"},
               {"fields",
                {{"purchasableData", {{"purchasePrice", layout.price}}},
                 {"view", n + "/View"},
                 {"moneyStorageZone", n + "/Money"},
                 {"servicePoint", n + "/ServicePoint"},
                 {"servicePointOffset", layout.offset},
                 {"queuePathRef", n + "/QueuePath"},
                 {"cashierPoint", n + "/CashierPoint"},
                 {"interactZoneView", n + "/Marker"}}}}}},
            {"children", children}};
}

// Speed 1 at level 0, 0.5 more a level, three levels.
inline std::shared_ptr<Kestrova::CashierUpgradeConfig> SpeedConfig() {
    auto config = std::make_shared<Kestrova::CashierUpgradeConfig>();
    config->Id = "Cashier";
    config->EntityType = Kestrova::EntityType::Staff;
    Kestrova::UpgradeParamData speed;
    speed.UpgradeType = Kestrova::UpgradeType::Speed;
    speed.DefaultValue = 1.f;
    speed.UpgradeCoefficient = 0.5f;
    speed.UpgradesAmount = 3;
    config->UpgradeParamsData = {speed};
    return config;
}

} // namespace counter_test

class CounterWorld : public ShopTestWorld {
public:
    CounterWorld() { AddCounterServices(); }
    void Restart() {
        ShopTestWorld::Restart();
        AddCounterServices();
    }

    Kestrova::Cashbox& AddCashbox(const counter_test::CashboxLayout& layout = {}) {
        Load(nlohmann::json::array({counter_test::CashboxObject(layout)}), layout.name);
        return *Scene().Find(layout.name)->GetComponent<Kestrova::Cashbox>();
    }
    // A cashbox with its cashier zone: an activator at `activatorPrice` and an upgrader
    // offering `offers`, loaded together (their references cross).
    struct Counter {
        Kestrova::Cashbox* cashbox = nullptr;
        Kestrova::CashierActivator* activator = nullptr;
        Kestrova::CashierUpgrader* upgrader = nullptr;
        Kestrova::Cashier* Cashier() const { return cashbox->Cashier(); }
    };
    Counter AddCounter(int activatorPrice, const std::vector<int>& offers) {
        const counter_test::CashboxLayout layout;
        nlohmann::json prices = nlohmann::json::array();
        for (const int price : offers) prices.push_back({{"purchasePrice", price}});
        Load(nlohmann::json::array({counter_test::CashboxObject(layout),
              PurchasableObject("Activator", "CashierActivator", {{"cashbox", layout.name}, {"purchasableData", {{"purchasePrice", activatorPrice}}}}),
              PurchasableObject("Upgrader", "CashierUpgrader",
                                {{"cashbox", layout.name}, {"upgradesPurchaseData", prices}, {"upgradeConfig", counter_test::kSpeedConfigPath}})}),
             "Counter");
        Counter counter;
        counter.cashbox = Scene().Find(layout.name)->GetComponent<Kestrova::Cashbox>();
        counter.activator = Scene().Find("Activator")->GetComponent<Kestrova::CashierActivator>();
        counter.upgrader = Scene().Find("Upgrader")->GetComponent<Kestrova::CashierUpgrader>();
        return counter;
    }
    Kestrova::Cashier& AddCashier(const std::string& name = "Cashier") { return Add<Kestrova::Cashier>(name); }

    // A customer already holding its item (a coin stands in for the product) that starts its
    // visit at once: with no shelf and no walking agent it goes straight to the queue of a
    // registered cashbox.
    Kestrova::Customer& QueueingCustomer(Kestrova::ResourceType order) {
        engine::GameObject& object = Scene().CreateObject("Customer" + std::to_string(++customers));
        auto& customer = object.AddComponent<Kestrova::Customer>();
        auto& hands = object.AddComponent<Kestrova::Backpack>();
        customer.SetBackpack(hands);
        customer.Setup();
        hands.AcceptResource(*resources->GetResource(Kestrova::ResourceType::Money, Kestrova::ResourceGradeType::Default));
        customer.Run(order, [](Kestrova::Customer&) {});
        return customer;
    }

    // Pays the offer's whole remaining price and ticks until the purchase has been saved.
    void Buy(Kestrova::PurchaseObjectBase& object) {
        Kestrova::PurchaseZone* zone = object.GetPurchaseZone();
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(zone->GetPurchaseData(), nullptr);
        PayAndLand(*zone, zone->GetPurchaseData()->remainingPrice);
        Frames(40); // the activation and the 500 ms before the save
    }
    int OfferedPrice(const Kestrova::PurchaseObjectBase& object) const {
        const Kestrova::PurchaseZone* zone = object.GetPurchaseZone();
        return zone && zone->IsActive() && zone->GetPurchaseData() ? zone->GetPurchaseData()->remainingPrice : -1;
    }
    float SpeedLevel() const { return static_cast<float>(upgrades->GetCurrentUpgradeLevel("Cashier_Speed")); }

    Kestrova::UpgradesManager* upgrades = nullptr;
    Kestrova::ShopManager* shopManager = nullptr;
    Kestrova::WorkersManager* workers = nullptr;

private:
    int customers = 0;

    void AddCounterServices() {
        upgrades = &Add<Kestrova::UpgradesManager>("UpgradesManager");
        upgrades->Setup();
        shopManager = &Add<Kestrova::ShopManager>("ShopManager");
        shopManager->RegisterProduct(Kestrova::ResourceType::Copper, counter_test::kCopperPrice);
        shopManager->RegisterProduct(Kestrova::ResourceType::Silver, counter_test::kSilverPrice);
        workers = &Add<Kestrova::WorkersManager>("WorkersManager");
        workers->SetCashierPrefab(std::make_shared<engine::Template>(
            nlohmann::json{{"name", "Cashier"}, {"components", {{{"type", "Cashier"}}}}}));
        World().Assets().Add(counter_test::kSpeedConfigPath, counter_test::SpeedConfig());
    }
    static nlohmann::json PurchasableObject(const std::string& name, const std::string& type, nlohmann::json fields) {
        fields["view"] = name + "/View";
        return {{"name", name},
                {"components", {{{"type", type}, {"fields", fields}}}},
                {"children", {{{"name", "View"}}, PurchaseZoneObject(name)}}};
    }
    void Load(const nlohmann::json& objects, const std::string& source) {
        const engine::SceneLoadResult loaded = engine::LoadSceneJson(World(), {{"objects", objects}}, source);
        ASSERT_TRUE(loaded.loaded);
        ASSERT_EQ(loaded.errors, 0) << source;
    }
};
