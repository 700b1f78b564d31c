#pragma once
// The registry of every upgradable value. Entities (the player, the staff, a cashier)
// register their upgrade configurations at set-up; each entry gets the id
// "{config Id}_{UpgradeType name}", under which its level is kept in the player record.
// The registry computes current and next values and prices, and buys a level when an
// upgrade card asks for one: it charges the wallet, tells the entity to re-read its values,
// reports and saves, then raises OnUpgradeComplete and OnConcreteUpdradeComplete(id).
//
//   upgrades->RegistrationUpgradeEntity(config, *this);
//   speed = upgrades->GetCurrentUpgradeValue(*config, UpgradeType::Speed);
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/abstract/IUpgradable.h"
#include "game/abstract/UpgradeType.h"
#include "game/configs/UpgradeConfig.h"

namespace Kestrova {

class LocalDB;
class PlayerDB;
class PurchasesManager;

class UpgradesManager : public engine::Component {
public:
    // What a price reads as when there is no further level to buy.
    static constexpr int kNoUpgradePrice = std::numeric_limits<int>::min();

    engine::Event<> OnUpgradeComplete;
    engine::Event<const std::string&> OnConcreteUpdradeComplete;

    void Awake() override;
    // After the player record is loaded and before anyone registers.
    void Setup();

    // Registers every entry of the configuration for `upgradable`. An id that is already
    // registered is logged and skipped; a saved level stays as it was loaded.
    void RegistrationUpgradeEntity(std::shared_ptr<UpgradeConfig> upgradeConfig, IUpgradable& upgradable);
    bool HasUpgradeConfig(const UpgradeConfig& upgradeConfig) const;
    const std::vector<std::shared_ptr<UpgradeConfig>>& UpgradesConfigs() const { return upgradesConfigs; }

    static std::string GetUpgradeId(const UpgradeConfig& upgradeConfig, const UpgradeParamData& param);
    static std::string GetUpgradeId(const UpgradeConfig& upgradeConfig, UpgradeType type);

    // Lookups of an id nobody registered log an error and read as level 0, value 0, price
    // kNoUpgradePrice and no upgrade available.
    int GetCurrentUpgradeLevel(const std::string& upgradeId) const;
    float GetCurrentUpgradeValue(const std::string& upgradeId) const;
    float GetCurrentUpgradeValue(const UpgradeConfig& upgradeConfig, UpgradeType type) const;
    float GetNextUpgradeValue(const std::string& upgradeId) const;
    int GetCurrentUpgradePrice(const std::string& upgradeId) const;
    bool HasAvailableUpgrade(const std::string& upgradeId) const;
    float GetUpgradeProgress(const std::string& upgradeId) const;

    // Buys the next level; false (and nothing changed) when the wallet cannot cover it or
    // the entry is at its last level.
    bool TryUpgrade(const std::string& upgradeId, bool isPlayerUpgrade, bool isStaffUpgrade);
    // Raises the level (never past the last) without a payment or a save.
    void ImmediateUpgrade(const std::string& upgradeId, bool isPlayerUpgrade, bool isStaffUpgrade);
    // Reports a hire as a staff upgrade titled `upgradeId` at level `totalAmount`.
    void HireStaffInvoke(const std::string& upgradeId, int totalAmount);

    // The summed levels of every saved id that contains `configId`, registered or not.
    int GetTotalUpgradesAmount(const std::string& configId) const;
    // The summed levels of the registered entries of every configuration of that entity
    // (exact ids: one configuration's id may be part of another's).
    int GetTotalUpgradesAmount(EntityType entityType) const;

private:
    const UpgradeParamData* FindParam(const std::string& upgradeId) const;
    int& StoredLevel(const std::string& upgradeId);
    void RaiseLevel(const std::string& upgradeId, bool isPlayerUpgrade, bool isStaffUpgrade);
    void SaveBooked();

    std::vector<std::shared_ptr<UpgradeConfig>> upgradesConfigs;
    std::unordered_map<std::string, UpgradeParamData> upgradeParamDataById;
    std::unordered_map<std::string, engine::Ref<IUpgradable>> upgradableEntitiesById;
    PurchasesManager* purchasesManager = nullptr;
    PlayerDB* playerDB = nullptr;
    LocalDB* localDB = nullptr;
};

} // namespace Kestrova
