/*
 * Builds the world in one constructor, then lets a test add shelves and cashboxes, start the floor
 * and move time by ticks. The template helpers write nodes as JSON, and their parts refer to each
 * other by path, such as "Cashbox/MoneyZone#MoneyResourcesZone", so a node's name and the
 * references to it must change together. Start() sets up what is on the floor at that moment; a
 * shelf added later has to be set up or activated by the test. The analytics service is shared by
 * the whole process, so it is reset when a world is built and again when it goes.
 */
#pragma once
// A small shop floor built in code on a 30 x 30 m walkable floor: the services customers use
// (registry, player record, pools, resources with a coin and three products), a player, the
// shop manager and the customers manager, and on request shelves, cashboxes and customers
// from small templates. Ticked on a fixed 0.02 s step with a seeded random source.
//
//   ShopFloorWorld floor;
//   ProductsShelf& shelf = floor.AddShelf("CopperShelf", ResourceType::Copper, {5, 0, 5});
//   Cashbox& cashbox = floor.AddCashbox("Cashbox", {-5, 0, 5});
//   floor.Start();            // the shop floor's start-up, as the level runs it
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/Level.h"
#include "game/abstract/IServiceActor.h"
#include "game/characters/Player.h"
#include "game/characters/customers/Customer.h"
#include "game/configs/CustomersSpawningConfig.h"
#include "game/configs/ResourcesConfig.h"
#include "game/configs/ShopLevelConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/helpers/NavMeshTargetPoints.h"
#include "game/localdb/LocalDB.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/shop/CustomersManager.h"
#include "game/managers/shop/ShopFloorTypes.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/ProductsShelf.h"
#include "game/services/AnalyticsService.h"
#include "game/tools/EnumNames.h"
#include "tests/game_core/TempDataFolder.h"

namespace shopfloor_test {

using Kestrova::ResourceGradeType;
using Kestrova::ResourceRaceType;
using Kestrova::ResourceType;

// Both the root name in the customer's template and the pool name under which tests count the
// customers made.
inline constexpr const char* kCustomerPool = "Shopper";
// What a truck pays at the department, and so what a customer pays.
inline constexpr int kCopperPrice = 5;
inline constexpr int kSilverPrice = 8;
inline constexpr int kRubyPrice = 12;

// One record feeds the item's template and the shelf's, so an item made for a shelf has the race
// and grade that its zone is given.
struct Product {
    ResourceType type;
    ResourceRaceType race;
    ResourceGradeType grade;
};
inline constexpr Product kCopperIngot{ResourceType::Copper, ResourceRaceType::Ore, ResourceGradeType::Production};
inline constexpr Product kSilverIngot{ResourceType::Silver, ResourceRaceType::Ore, ResourceGradeType::Production};
inline constexpr Product kCutRuby{ResourceType::Ruby, ResourceRaceType::Gem, ResourceGradeType::Production};

using Json = nlohmann::json;

// One component entry of a node. The nested braces become a JSON object because each inner pair
// starts with a string.
inline Json Part(const std::string& type, Json fields = Json::object()) { return {{"type", type}, {"fields", std::move(fields)}}; }

// The position is relative to the parent node, and is written even when it is zero.
inline Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
                 const engine::Vec3& position = {}) {
    return {{"name", name}, {"position", {position.x, position.y, position.z}}, {"components", std::move(components)},
            {"children", std::move(children)}};
}

// The enum values go in as their names, the same text form that the shelf template uses.
inline std::shared_ptr<engine::Template> ItemTemplate(const Product& product) {
    return std::make_shared<engine::Template>(Node(EnumToString(product.type), Json::array({Part("Resource", {{"resourceType", EnumToString(product.type)},
                                                                                                                {"resourceGradeType", EnumToString(product.grade)},
                                                                                                                {"resourceRaceType", EnumToString(product.race)}})})));
}

inline std::shared_ptr<engine::Template> CoinTemplate() {
    return std::make_shared<engine::Template>(
        Node("Coin", Json::array({Part("Money", {{"resourceType", "Money"}, {"resourceGradeType", "Default"}})})));
}

// A customer with two looks in each clothing group.
inline std::shared_ptr<engine::Template> CustomerTemplate() {
    // The references below start from this name, so renaming the pool keeps them valid.
    const std::string root = kCustomerPool;
    Json children = Json::array({Node("Hands", Json::array({Part("Backpack")}), Json::array(), {0.f, 0.9f, 0.4f}),
                                 Node("Bubble", Json::array({Part("CustomerOrderBubble")}))});
    // A reference is a node path, then "#" and a component: "Shopper/Hands#Backpack" is on a
    // child, "Shopper#NavMeshAgent" on the root itself.
    Json customer = {{"defaultSpeed", 3.5},
                     {"backpack", root + "/Hands#Backpack"},
                     {"agent", root + "#NavMeshAgent"},
                     {"orderBubble", root + "/Bubble#CustomerOrderBubble"},
                     {"resourcesInteractionConfig", "ResourcesInteractionConfig.json"}};
    // For "bottom" and look 1 this makes the child "bottom1", the reference
    // "Shopper/bottom1#ClothesPart" and the field "bottomClothes". The clothing test finds the
    // children by these names.
    for (const std::string group : {"bottom", "top", "head"}) {
        Json parts = Json::array();
        for (int look = 0; look < 2; ++look) {
            const std::string name = group + std::to_string(look);
            children.push_back(Node(name, Json::array({Part("MeshRenderer"), Part("ClothesPart", {{"skinnedMeshRenderer", root + "/" + name}})})));
            parts.push_back(root + "/" + name + "#ClothesPart");
        }
        customer[group + "Clothes"] = parts;
    }
    // At 3.5 m/s the walk from the spawn point to a shelf at (5, 0, 5), about 15 m, takes a little
    // over 4 s, well inside the 30 s that FramesUntil allows by default.
    Json agent = {{"speed", 3.5}, {"acceleration", 20}, {"angularSpeed", 720}, {"radius", 0.3}};
    return std::make_shared<engine::Template>(Node(root, Json::array({Part("NavMeshAgent", agent), Part("Customer", customer)}), children));
}

// A shelf with `points` stand points in a row in front of it (toward -z) and a zone of
// `capacity` items.
inline engine::Template ShelfTemplate(const std::string& name, const Product& product, int capacity, int points) {
    Json standPoints = Json::array();
    // The row starts straight in front of the shelf and grows toward +x, not centred: three points
    // stand at x 0, 0.8 and 1.6.
    for (int i = 0; i < points; ++i) standPoints.push_back(Node("P" + std::to_string(i), Json::array(), Json::array(), {i * 0.8f, 0.f, -1.f}));
    Json grid = {{"kind", "Prewarm"}, {"prewarm", {{"gridPreferences", {{"xRowSize", 4}, {"zRowSize", 4}, {"xOffset", 0.4}}}}}};
    // The zone knows the race and grade only; the product type is a field of the shelf. Stock()
    // therefore takes the type from the shelf and the grade from the zone.
    Json zone = {{"resourceRaceType", EnumToString(product.race)},
                 {"resourceGradeType", EnumToString(product.grade)},
                 {"isReceivingZone", true},
                 {"isSendingZone", true},
                 {"resourcesGridPattern", grid}};
    Json shelf = {{"targetPoints", name + "#NavMeshTargetPoints"},
                  {"resourcesZone", name + "/Zone#ResourcesZone"},
                  {"maxContainResourcesAmount", capacity},
                  {"ResourceType", EnumToString(product.type)}};
    // The order of the parts matters: a test adds a view to the shelf through components[1], so
    // ProductsShelf has to stay second.
    return engine::Template(Node(name, Json::array({Part("NavMeshTargetPoints"), Part("ProductsShelf", shelf)}),
                                 Json::array({Node("InteractPoints", Json::array(), standPoints), Node("Zone", Json::array({Part("ResourcesZone", zone)}))})));
}

// A counter facing -z: its service point 1 m in front, a straight queue path from 1.5 to
// 4.5 m in front (three places at 1 m spacing), the money zone to its left.
inline engine::Template CashboxTemplate(const std::string& name) {
    // Plain points are referred to by node path alone, the money zone by its component.
    Json cashbox = {{"servicePoint", name + "/ServicePoint"},
                    {"queuePathRef", name + "/QueuePath"},
                    {"servicePointOffset", 1.0},
                    {"cashierPoint", name + "/CashierPoint"},
                    {"moneyStorageZone", name + "/MoneyZone#MoneyResourcesZone"}};
    // With the cashbox at (-5, 0, 5) the queue path runs from z 3.5 to z 0.5, away from the
    // counter.
    Json path = Json::array({Node("From", Json::array(), Json::array(), {0.f, 0.f, -1.5f}), Node("To", Json::array(), Json::array(), {0.f, 0.f, -4.5f})});
    return engine::Template(Node(name, Json::array({Part("Cashbox", cashbox)}),
                                 Json::array({Node("ServicePoint", Json::array(), Json::array(), {0.f, 0.f, -1.f}), Node("QueuePath", Json::array(), path),
                                              Node("CashierPoint", Json::array(), Json::array(), {0.f, 0.f, 1.f}),
                                              Node("MoneyZone", Json::array({Part("MoneyResourcesZone")}), Json::array(), {-1.5f, 0.f, 0.f})})));
}

// Whoever serves at the counter; the cashbox serves at once whatever the speed.
struct CounterHand : Kestrova::IServiceActor {
    float GetServiceSpeed() override { return 1.f; }
};

class ShopFloorWorld {
public:
    static constexpr float kDt = 0.02f;
    // Has to stay the inverse of kDt (50 x 0.02 = 1), or Seconds() would tick the wrong length of
    // time.
    static constexpr int kFramesPerSecond = 50;

    // Tests name only the fields they change, and designated initializers must keep this order:
    // levelScores, spawnCooldowns, score. With the defaults the shop is at level 0 and the pause
    // is 8 s.
    struct Options {
        std::vector<int> levelScores{0};
        std::vector<float> spawnCooldowns{8.f, 6.f, 4.f};
        int score = 0;
    };

    // A constructor of its own, because a default argument of Options{} would need the nested
    // struct's default values before the enclosing class is complete.
    ShopFloorWorld() : ShopFloorWorld(Options{}) {}
    explicit ShopFloorWorld(const Options& options) {
        // Comes before any template is instantiated, since templates name their components by
        // string.
        kestrova_app::RegisterAllTypes();
        AnalyticsService::Instance().Reset();
        world.SetDataFolder(folder.Path());
        world.Assets().SetRoot(KESTROVA_SOURCE_DIR "/tests/game_shopfloor/content");
        // The same seed for each world makes the random choices, such as clothes and orders,
        // repeat from run to run.
        world.GetRandom().SetSeed(11);
        engine::Scene& scene = world.GetScene();
        // Reaches 15 m to each side of its centre, which leaves room around the player, spawn and
        // exit points set at 10 m below.
        scene.CreateObject("Floor").AddComponent<engine::NavMeshSurface>().SetSize({30.f, 0.f, 30.f});
        mediator = &Add<Kestrova::Mediator>("Mediator");
        localDB = &Add<Kestrova::LocalDB>("LocalDB");
        pools = &Add<Kestrova::PoolingSystem>("Pools");
        // Only creates and configures the resources manager; its Setup comes last in this
        // constructor, after the record is initialized.
        AddResources();
        player = &Add<Kestrova::Player>("Player");
        player->GetTransform().SetPosition({0.f, 0.f, 10.f});

        shopManager = &Add<Kestrova::ShopManager>("ShopManager");
        auto levels = std::make_shared<Kestrova::ShopLevelConfig>();
        levels->LevelScoreData = options.levelScores;
        shopManager->SetShopLevelConfig(levels);

        customers = &Add<Kestrova::CustomersManager>("CustomersManager");
        spawning = std::make_shared<Kestrova::CustomersSpawningConfig>();
        // With a single template in the list, the customers all come from the one pool.
        spawning->CustomerPrefabs = {CustomerTemplate()};
        spawning->CustomersSpawnCooldownForLevels = options.spawnCooldowns;
        customers->SetConfig(spawning);
        spawnPoint = &scene.CreateObject("SpawnPoint").GetTransform();
        spawnPoint->SetPosition({0.f, 0.f, -10.f});
        exitPoint = &scene.CreateObject("ExitPoint").GetTransform();
        exitPoint->SetPosition({-10.f, 0.f, -10.f});
        customers->SetPoints(*spawnPoint, *exitPoint);

        engine::GameObject& levelObject = scene.CreateObject("Level");
        levelObject.SetActive(false); // its start-up runs only through Start()
        level = &levelObject.AddComponent<Kestrova::Level>();
        level->player = player;
        // Handed over here, so that the level can be looked up although its object stays inactive.
        mediator->Add<Kestrova::Level>(level);

        localDB->InitData();
        // The score has to be in the record before Start(), which works out the shop level from it
        // once: 120 over thresholds 0, 50 and 200 gives level 1.
        Record().scoreAmount.SetValue(options.score);
        resources->Setup();
    }
    ~ShopFloorWorld() { AnalyticsService::Instance().Reset(); }

    template <class T>
    T& Add(const std::string& name) {
        // Each call makes a new object for the component. The scene owns it, so the reference is
        // good only while the world lives.
        return world.GetScene().CreateObject(name).AddComponent<T>();
    }

    Kestrova::ProductsShelf& AddShelf(const std::string& name, const Product& product, const engine::Vec3& position, int capacity = 4,
                                      int points = 2) {
        engine::GameObject* object = world.GetScene().Instantiate(ShelfTemplate(name, product, capacity, points));
        // Moves the root, and the children go along: a shelf at (5, 0, 5) has its first stand
        // point at (5, 0, 4).
        object->GetTransform().SetPosition(position);
        return *object->GetComponent<Kestrova::ProductsShelf>();
    }
    Kestrova::Cashbox& AddCashbox(const std::string& name, const engine::Vec3& position) {
        engine::GameObject* object = world.GetScene().Instantiate(CashboxTemplate(name));
        // The service point moves with the root as well: for a cashbox at (-5, 0, 5) it lies at
        // (-5, 0, 4).
        object->GetTransform().SetPosition(position);
        return *object->GetComponent<Kestrova::Cashbox>();
    }

    // The shop floor's start-up, as the level's ShopFloorSetup step runs it.
    void Start() { Kestrova::SetupShopFloor(*level); }

    // The same, with the spawning routine locked: the test spawns its own customers.
    void StartWithoutSpawning() {
        // Start first, then lock: the lock stops the routine that the start has set going, while
        // shelves are still registered and priced as usual.
        Start();
        customers->LockCustomersSpawning();
    }

    // Puts `count` items of the product straight into the shelf's zone.
    void Stock(Kestrova::ProductsShelf& shelf, int count) {
        Kestrova::ResourcesZone& zone = shelf.GetResourcesZone();
        for (int i = 0; i < count; ++i) {
            Kestrova::Resource* item = resources->GetResource(shelf.ResourceType(), zone.GetResourceGradeType());
            // A failed ASSERT returns from this method only; the calling test runs on with fewer
            // items on the shelf.
            ASSERT_NE(item, nullptr);
            // Parented first, because the position set next is local to that parent.
            item->GetTransform().SetParent(zone.GetResourceReceiveRootPoint(), false);
            item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
            // Both calls run with no frame between them, so tests can read the new amounts as soon
            // as Stock() returns.
            zone.AddResource(*item);
            zone.ApplyAddResource(*item);
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kDt);
    }
    // The added half rounds to the nearest frame: 0.7 s gives 35 frames even if the float product
    // falls just short of 35.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    // Ticks until `done` holds, at most `limit` frames; false when it never did.
    template <class Pred>
    bool FramesUntil(Pred done, int limit = 1500) {
        // The condition is tested before the first tick, so one that already holds costs no frame,
        // and once more after the last tick. The default limit of 1500 frames is 30 s.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            world.Tick(kDt);
        }
        return done();
    }

    Kestrova::PlayerDB& Record() { return *mediator->Get<Kestrova::PlayerDB>(); }
    Kestrova::Customer* Active(std::size_t index) const {
        // An index past the end gives null instead of reading outside the list.
        const auto& active = customers->ActiveCustomers();
        return index < active.size() ? active[index].Get() : nullptr;
    }

    // Declared before the world: members are destroyed in reverse order, so the folder is still
    // there while the world goes down.
    TempDataFolder folder;
    engine::World world;
    // The plain pointers here own nothing; they point at objects of the scene and are valid as
    // long as the world.
    Kestrova::Mediator* mediator = nullptr;
    Kestrova::LocalDB* localDB = nullptr;
    Kestrova::PoolingSystem* pools = nullptr;
    Kestrova::ResourcesManager* resources = nullptr;
    Kestrova::Player* player = nullptr;
    Kestrova::ShopManager* shopManager = nullptr;
    Kestrova::CustomersManager* customers = nullptr;
    std::shared_ptr<Kestrova::CustomersSpawningConfig> spawning;
    engine::Transform* spawnPoint = nullptr;
    engine::Transform* exitPoint = nullptr;
    Kestrova::Level* level = nullptr;

private:
    void AddResources() {
        auto config = std::make_shared<Kestrova::ResourcesConfig>();
        config->MoneyPrefab = CoinTemplate();
        // The coin is listed among the resources as well as being the money prefab.
        config->SetResourcesPrefabs({config->MoneyPrefab, ItemTemplate(kCopperIngot), ItemTemplate(kSilverIngot), ItemTemplate(kCutRuby)});
        auto prices = std::make_shared<Kestrova::ResourcesPriceConfig>();
        SerializableDictionary<ResourceType, int> ingots;
        ingots.Add(ResourceType::Copper, kCopperPrice);
        // Silver has a price here, but the shop manager has one for it only when a shelf offers it
        // at the start.
        ingots.Add(ResourceType::Silver, kSilverPrice);
        SerializableDictionary<ResourceType, int> gems;
        gems.Add(ResourceType::Ruby, kRubyPrice);
        prices->PriceMap.Add(Kestrova::SalesResourcesType::Ingot, ingots);
        prices->PriceMap.Add(Kestrova::SalesResourcesType::Gem, gems);
        config->ResourcesPriceConfig = prices;
        // These lists have to agree with the race in each Product record above: Copper and Silver
        // are Ore, Ruby is Gem.
        config->ResourcesByRaceTypes.Add(ResourceRaceType::Ore, {ResourceType::Copper, ResourceType::Silver});
        config->ResourcesByRaceTypes.Add(ResourceRaceType::Gem, {ResourceType::Ruby});
        resources = &Add<Kestrova::ResourcesManager>("ResourcesManager");
        resources->SetConfig(config);
    }
};

} // namespace shopfloor_test
