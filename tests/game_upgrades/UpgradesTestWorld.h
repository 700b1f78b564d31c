/*
 * Extends the shop test world with an upgrade registry and an entity to upgrade, plus two builders
 * for configurations. A test builds parameters, wraps them in a configuration and registers it,
 * always against the one recording entity. Registry and entity are made anew on each restart, so
 * pointers to the old ones must not be kept and configurations must be registered again.
 */
#pragma once
// The shop test yard with the upgrade registry set up, and an entity that records when it
// is told to re-read its values.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/abstract/IUpgradable.h"
#include "game/configs/UpgradeConfig.h"
#include "game/upgrades/UpgradesManager.h"
#include "tests/game_shop/ShopTestWorld.h"

// The list is public so that tests can add their own entries and check the order across entity and
// listeners.
struct RecordingEntity : engine::Component, Kestrova::IUpgradable {
    std::vector<std::string> calls;
    void UpdateUpgradeValues() override { calls.push_back("update"); }
};

// By default the coefficient is added per level; with multiplier set it is a factor. The level
// count excludes level 0, so 4 levels give five values.
inline Kestrova::UpgradeParamData Param(Kestrova::UpgradeType type, float value, float coefficient, int startPrice, float priceCoefficient,
                                        int levels, bool firstFree = false, bool multiplier = false) {
    Kestrova::UpgradeParamData param;
    param.UpgradeType = type;
    param.DefaultValue = value;
    param.UpgradeCoefficient = coefficient;
    param.StartPrice = startPrice;
    param.PriceCoefficient = priceCoefficient;
    param.UpgradesAmount = levels;
    param.IsFirstFreeUpgrade = firstFree;
    param.IsMultiplierUpgradeCoefficient = multiplier;
    return param;
}

// The id forms the first half of each upgrade id: Player with a Speed parameter becomes
// Player_Speed.
inline std::shared_ptr<Kestrova::UpgradeConfig> Config(const std::string& id, Kestrova::EntityType entity,
                                                       std::vector<Kestrova::UpgradeParamData> params) {
    auto config = std::make_shared<Kestrova::UpgradeConfig>();
    config->Id = id;
    config->EntityType = entity;
    config->UpgradeParamsData = std::move(params);
    return config;
}

struct UpgradesTestWorld : ShopTestWorld {
    Kestrova::UpgradesManager* upgrades = nullptr;
    RecordingEntity* entity = nullptr;

    UpgradesTestWorld() { AddRegistry(); }
    void Restart() {
        // The base restarts first, because the registry and the entity have to be added to the
        // renewed world.
        ShopTestWorld::Restart();
        AddRegistry();
    }
    void AddRegistry() {
        upgrades = &Add<Kestrova::UpgradesManager>("UpgradesManager");
        // Set up here, so that Register() can be called as soon as the world exists.
        upgrades->Setup();
        entity = &Add<RecordingEntity>("Entity");
    }
    void Register(const std::shared_ptr<Kestrova::UpgradeConfig>& config) { upgrades->RegistrationUpgradeEntity(config, *entity); }
};
