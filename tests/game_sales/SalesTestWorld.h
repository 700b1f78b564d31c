#pragma once
// A yard with one department from the bundled sales templates (the ore department unless a
// scene is given): pools for copper, silver and ruby at each grade the departments meet and
// coins (cleaned copper sells for 5, silver for 120, copper ingots for 9, polished rubies for
// 30), a shop controller whose base order is 5 for every sales type, a player record in a
// data folder, ticked on a fixed 0.02 s step. Restart() drops the world and builds the same
// one on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/SceneFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiTypes.h"
#include "game/abstract/IAccentZone.h"
#include "game/configs/OrdersConfig.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/SalesTypes.h"
#include "game/mining/shop/ShopController.h"
#include "game/mining/shop/ShopTypes.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/Money.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/fabricators/FabricatorsTypes.h"
#include "game/ui/controls/ControlsTypes.h"
#include "tests/game_carry/CarryTestWorld.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_shop/ShopTestWorld.h"

namespace sales_test {

// Stands in for the camera's accent zone: remembers what the department told it.
class RecordingAccentZone : public engine::Component, public Kestrova::IAccentZone {
public:
    void SetTarget(engine::Transform& t) override { target = &t; }
    void SetSize(const engine::BoxCollider& box) override { size = box.Size(); }
    engine::Transform* target = nullptr;
    engine::Vec3 size{0.f};
};

} // namespace sales_test

class SalesTestWorld {
public:
    static constexpr int kBaseOrder = 5;
    // A template holding one RecordingAccentZone, for a department's accentZonePrefab.
    static constexpr const char* kAccentPath = "tests/RecordingAccentZone.json";

    static nlohmann::json DepartmentScene(const std::string& name) {
        return {{"objects", {{{"name", name}, {"template", "templates/sales/" + name + ".json"}}}}};
    }

    explicit SalesTestWorld(nlohmann::json scene = DepartmentScene("OreDepartment"), std::string departmentName = "OreDepartment")
        : scene_(std::move(scene)), departmentName_(std::move(departmentName)) {
        AnalyticsService::Instance().Reset();
        AnalyticsService::Instance().Activate({}, folder_.Path() / "analytics.log");
        Build();
    }
    ~SalesTestWorld() {
        carry.reset();
        AnalyticsService::Instance().Reset();
    }

    void Restart() {
        carry.reset();
        Build();
    }

    engine::World& World() { return carry->world; }
    Kestrova::PlayerDB& Record() { return *carry->playerDB; }
    void Frames(int count) { carry->Frames(count); }
    template <class Pred>
    int FramesUntil(Pred done, int limit = 3000) {
        int frames = 0;
        while (!done() && frames < limit) {
            carry->Frames(1);
            ++frames;
        }
        return frames;
    }

    // Lays `count` items in the trading zone at once, as a character would have put them.
    void Stock(int count, Kestrova::ResourceType type = Kestrova::ResourceType::Copper) {
        for (int i = 0; i < count; ++i) {
            Kestrova::Resource* item = carry->Take(type, Kestrova::ResourceGradeType::OreClean);
            ASSERT_NE(item, nullptr);
            trading->AddResource(*item);
            trading->ApplyAddResource(*item);
        }
    }
    // Puts `count` copper into the truck through the zone, landing each at once.
    void Deliver(int count) {
        for (int i = 0; i < count; ++i) {
            Kestrova::Resource* item = carry->Take(Kestrova::ResourceType::Copper, Kestrova::ResourceGradeType::OreClean);
            ASSERT_NE(item, nullptr);
            trading->AddResource(*item);
            trading->ApplyAddResource(*item);
        }
    }
    // Sets the department up and ticks until its first truck trades.
    void ArriveAndTrade() {
        department->Setup();
        FramesUntil([&] { return truck->IsTrading(); });
        ASSERT_TRUE(truck->IsTrading());
    }
    // The analytics events written so far, one "name<TAB>payload" line each.
    std::string AnalyticsText() const {
        std::ifstream in(folder_.Path() / "analytics.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Worth of the money zone: the value of its shown coins plus one coin per hidden one.
    int PileWorth() const;
    int SavedCoinEntries() const { return money->SavedContents() ? static_cast<int>(money->SavedContents()->size()) : 0; }
    void Save() { carry->localDB->SaveImmediate(); }

    std::unique_ptr<carry_test::CarryTestWorld> carry;
    Kestrova::ShopController* shop = nullptr;
    Kestrova::SalesDepartment* department = nullptr;
    Kestrova::TradingZone* trading = nullptr;
    Kestrova::MoneyResourcesZone* money = nullptr;
    Kestrova::Truck* truck = nullptr;
    engine::SceneLoadResult loaded;

private:
    void Build();

    TempDataFolder folder_;
    nlohmann::json scene_;
    std::string departmentName_;
};

inline int SalesTestWorld::PileWorth() const {
    int worth = money->GetHiddenAmount();
    for (Kestrova::Resource* coin : money->Contents()) worth += static_cast<Kestrova::Money*>(coin)->CurrentValue();
    return worth;
}

inline void SalesTestWorld::Build() {
    using namespace Kestrova;
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    engine::RegisterAnimTypes(engine::TypeRegistry::Global());
    RegisterSalesTypes(engine::TypeRegistry::Global());
    RegisterShopTypes(engine::TypeRegistry::Global());
    RegisterFabricatorsTypes(engine::TypeRegistry::Global());
    RegisterControlsTypes(engine::TypeRegistry::Global()); // the departments' price boards
    std::vector<carry_test::ItemKind> kinds = carry_test::DefaultKinds();
    kinds.push_back({ResourceType::Copper, ResourceGradeType::Production, ResourceRaceType::Ore});
    kinds.push_back({ResourceType::Ruby, ResourceGradeType::Production, ResourceRaceType::Gem});
    carry = std::make_unique<carry_test::CarryTestWorld>(kinds, folder_.Path());
    carry->Add<AnalyticsManager>("Analytics");
    World().Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
    engine::TypeRegistry::Global().RegisterComponent<sales_test::RecordingAccentZone>("RecordingAccentZone");
    World().Assets().Add(kAccentPath, std::make_shared<engine::Template>(
                                          nlohmann::json{{"name", "Accent"}, {"components", {{{"type", "RecordingAccentZone"}}}}}));

    auto& config = *carry->config;
    std::vector<std::shared_ptr<engine::Template>> templates;
    for (const carry_test::ItemKind& kind : kinds) templates.push_back(carry_test::ItemTemplate(kind));
    config.MoneyPrefab = CoinTemplate();
    templates.push_back(config.MoneyPrefab);
    config.SetResourcesPrefabs(std::move(templates));
    SerializableDictionary<ResourceType, int> orePrices;
    orePrices.Add(ResourceType::Copper, 5);
    orePrices.Add(ResourceType::Silver, 120);
    config.ResourcesPriceConfig->PriceMap.Add(SalesResourcesType::Ore, orePrices);
    SerializableDictionary<ResourceType, int> ingotPrices;
    ingotPrices.Add(ResourceType::Copper, 9);
    config.ResourcesPriceConfig->PriceMap.Add(SalesResourcesType::Ingot, ingotPrices);
    SerializableDictionary<ResourceType, int> gemPrices;
    gemPrices.Add(ResourceType::Ruby, 30);
    config.ResourcesPriceConfig->PriceMap.Add(SalesResourcesType::Gem, gemPrices);
    carry->resources->Setup();

    shop = &carry->Add<ShopController>("ShopController");
    auto orders = std::make_shared<OrdersConfig>();
    for (const SalesResourcesType type : {SalesResourcesType::Ore, SalesResourcesType::Ingot, SalesResourcesType::Gem})
        orders->BaseOrderResourcesAmountByType.Add(type, kBaseOrder);
    orders->StaffAmountCoef = 1.f;
    shop->SetOrdersConfig(orders);
    shop->Peers().workersAmount = [] { return 1; }; // grown orders are twice the base
    shop->Setup();

    loaded = engine::LoadSceneJson(World(), scene_, "sales");
    ASSERT_TRUE(loaded.loaded);
    department = World().GetScene().Find(departmentName_)->GetComponent<SalesDepartment>();
    ASSERT_NE(department, nullptr);
    trading = department->TradingZone();
    money = department->MoneyZone();
    truck = department->Truck();
    ASSERT_TRUE(trading && money && truck);
    truck->SetInteractionConfig(carry->interaction);
}
