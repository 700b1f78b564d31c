/*
 * Wraps one engine world and the shop services inside it, so a test can drive frames, save and
 * restart with single calls. The constructor and Restart() both go through Build(), which creates
 * the services, sets them up in order and refreshes the public pointers. Only the data folder and
 * the analytics service outlive a world, so references to objects taken before Restart() must not
 * be used after it.
 */
#pragma once
// A small yard for shop tests: a fresh data folder, every game type registered, the
// services the wallet and the zones use (registry, player record, pools with a coin
// template, wallet, shop controller), all set up, ticked on a fixed 0.02 s step.
// Restart() drops the world and builds the same one on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/Bootstrap.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/configs/ResourcesConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/LocalDB.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/services/AnalyticsService.h"
#include "tests/game_core/TempDataFolder.h"

class ShopTestWorld {
public:
    static constexpr float kDt = 0.02f;

    ShopTestWorld() {
        // Types are registered before Build(), since components in a template are named by type
        // strings.
        kestrova_app::RegisterAllTypes();
        // The analytics service is one shared instance, so whatever an earlier test left in it is
        // cleared before it is pointed at this folder's log.
        AnalyticsService::Instance().Reset();
        AnalyticsService::Instance().Activate({}, Folder() / "analytics.log");
        Build();
    }
    ~ShopTestWorld() {
        // The world goes first, so its components are torn down while the analytics service is
        // still active and the folder still exists.
        world_.reset();
        AnalyticsService::Instance().Reset();
    }

    engine::World& World() { return *world_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    engine::Scene& Scene() { return world_->GetScene(); }
    // Looked up through the mediator on each call, so it follows the current world after a
    // restart.
    Kestrova::PlayerDB& Record() { return *mediator->Get<Kestrova::PlayerDB>(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Tick(kDt);
    }
    // Ticks until `done` holds (at most `limit` frames); returns the frames ticked.
    template <class Pred>
    int FramesUntil(Pred done, int limit = 2000) {
        // The condition is tested before each tick, so one that already holds returns 0 with no
        // frame run. A return equal to `limit` does not tell success on the last frame from
        // running out, so check the state itself afterwards.
        int frames = 0;
        while (!done() && frames < limit) {
            world_->Tick(kDt);
            ++frames;
        }
        return frames;
    }

    // Creates a fresh object holding the component and calls no Setup on it. A component that
    // needs one must be set up by the caller.
    template <class T>
    T& Add(const std::string& name) {
        return Scene().CreateObject(name).AddComponent<T>();
    }

    // The analytics events written so far, one "name<TAB>payload" line each.
    std::string AnalyticsText() const;

    void Save() { localDB->SaveImmediate(); }
    void Restart() {
        // Makes no save of its own: the next world sees what was written to the folder earlier.
        // The old world is dropped here so that two never exist on one folder.
        world_.reset();
        Build();
    }

    Kestrova::Mediator* mediator = nullptr;
    Kestrova::LocalDB* localDB = nullptr;
    Kestrova::ResourcesManager* resources = nullptr;
    Kestrova::PurchasesManager* wallet = nullptr;
    Kestrova::ShopController* shop = nullptr;

private:
    void Build();

    // Declared before world_, so it is destroyed after it.
    TempDataFolder folder_;
    std::unique_ptr<engine::World> world_;
};

// Describes the coin in memory, so no asset file has to be loaded.
inline std::shared_ptr<engine::Template> CoinTemplate() {
    return std::make_shared<engine::Template>(nlohmann::json{
        {"name", "Coin"},
        {"components", nlohmann::json::array({{{"type", "Money"},
                                               {"fields", {{"resourceType", "Money"}, {"resourceGradeType", "Default"}, {"defaultalue", 1}}}}})}});
}

inline void ShopTestWorld::Build() {
    world_ = std::make_unique<engine::World>();
    world_->SetDataFolder(folder_.Path());
    // A fixed seed keeps the random choices the same from run to run.
    world_->GetRandom().SetSeed(7);
    engine::Scene& scene = world_->GetScene();
    mediator = &scene.CreateObject("Mediator").AddComponent<Kestrova::Mediator>();
    localDB = &scene.CreateObject("LocalDB").AddComponent<Kestrova::LocalDB>();
    scene.CreateObject("Analytics").AddComponent<Kestrova::AnalyticsManager>();
    scene.CreateObject("Pools").AddComponent<Kestrova::PoolingSystem>();
    resources = &scene.CreateObject("ResourcesManager").AddComponent<Kestrova::ResourcesManager>();
    auto config = std::make_shared<Kestrova::ResourcesConfig>();
    // The same template serves as the money prefab and as the only entry in the prefab list. The
    // config must be in place before resources->Setup() below.
    config->MoneyPrefab = CoinTemplate();
    config->SetResourcesPrefabs({config->MoneyPrefab});
    resources->SetConfig(config);
    wallet = &scene.CreateObject("PurchasesManager").AddComponent<Kestrova::PurchasesManager>();
    shop = &scene.CreateObject("ShopController").AddComponent<Kestrova::ShopController>();

    // The record is loaded first, since the wallet and the shop set up after it work on its
    // values.
    localDB->InitData();
    resources->Setup();
    wallet->Setup();
    shop->Setup();
}

// Reads the whole log at once. If it cannot be opened, the result is an empty string.
inline std::string ShopTestWorld::AnalyticsText() const {
    std::ifstream in(Folder() / "analytics.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}
