/*
 * Keeps the registered upgrades by id, answers questions about their level, value and price, and
 * carries out purchases. Setup must run before entities register, because registration adds
 * missing levels to the player record found there. Definitions come from the configurations, while
 * levels live only in that record. A purchase checks level and money, takes the price, raises the
 * level, saves, and then tells the listeners.
 */
#include "game/upgrades/UpgradesManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/abstract/ActionType.h"
#include "game/core/Mediator.h"
#include "game/localdb/LocalDB.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

// Announces itself in Awake, while its own lookups wait for Setup.
void UpgradesManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<UpgradesManager>(this);
}

void UpgradesManager::Setup() {
    Mediator* mediator = Mediator::Instance();
    if (!mediator) return;
    playerDB = mediator->Get<PlayerDB>();
    localDB = mediator->Get<LocalDB>();
    purchasesManager = mediator->Get<PurchasesManager>();
    if (!playerDB) engine::Log::Error("UpgradesManager: no player record; levels are not kept");
}

std::string UpgradesManager::GetUpgradeId(const UpgradeConfig& upgradeConfig, const UpgradeParamData& param) {
    return GetUpgradeId(upgradeConfig, param.UpgradeType);
}

// A configuration with Id "oven" and a type whose text is "Speed" gives "oven_Speed". The player
// record uses this text as its key, so changing an Id or a type's text cuts the link to levels
// already stored.
std::string UpgradesManager::GetUpgradeId(const UpgradeConfig& upgradeConfig, UpgradeType type) {
    return upgradeConfig.Id + "_" + EnumToString(type);
}

void UpgradesManager::RegistrationUpgradeEntity(std::shared_ptr<UpgradeConfig> upgradeConfig, IUpgradable& upgradable) {
    if (!upgradeConfig) return;
    upgradesConfigs.push_back(upgradeConfig);
    for (const UpgradeParamData& param : upgradeConfig->UpgradeParamsData) {
        const std::string id = GetUpgradeId(*upgradeConfig, param);
        // emplace leaves the first entry in place when the id is known. Only this parameter is
        // skipped; the loop goes on with the others.
        if (!upgradeParamDataById.emplace(id, param).second) {
            engine::Log::Error("UpgradesManager: the upgrade '{}' is registered twice; the second is ignored", id);
            continue;
        }
        upgradableEntitiesById.emplace(id, engine::Ref<IUpgradable>(&upgradable));
        // A new id starts at level 0; a level already in the record is left as it is.
        if (playerDB && !playerDB->upgradesLevelsData.ContainsKey(id)) playerDB->upgradesLevelsData.Add(id, 0);
    }
}

bool UpgradesManager::HasUpgradeConfig(const UpgradeConfig& upgradeConfig) const {
    // Compares addresses, not Ids: another object with equal contents does not count as
    // registered.
    for (const auto& config : upgradesConfigs)
        if (config.get() == &upgradeConfig) return true;
    return false;
}

// Returns a pointer into the manager's own table, or null after logging an unknown id. The callers
// turn null into a neutral answer such as 0, false or kNoUpgradePrice.
const UpgradeParamData* UpgradesManager::FindParam(const std::string& upgradeId) const {
    const auto it = upgradeParamDataById.find(upgradeId);
    if (it != upgradeParamDataById.end()) return &it->second;
    engine::Log::Error("UpgradesManager: no upgrade '{}' is registered", upgradeId);
    return nullptr;
}

// The level as saved; a registered id always has one (registration adds it).
int& UpgradesManager::StoredLevel(const std::string& upgradeId) { return playerDB->upgradesLevelsData[upgradeId]; }

// Unlike FindParam this logs nothing: an unknown id or a missing record simply reads as level 0.
int UpgradesManager::GetCurrentUpgradeLevel(const std::string& upgradeId) const {
    if (!playerDB) return 0;
    const int* level = playerDB->upgradesLevelsData.Find(upgradeId);
    return level ? *level : 0;
}

float UpgradesManager::GetCurrentUpgradeValue(const std::string& upgradeId) const {
    const UpgradeParamData* param = FindParam(upgradeId);
    return param ? param->ValueAt(GetCurrentUpgradeLevel(upgradeId)) : 0.f;
}

float UpgradesManager::GetCurrentUpgradeValue(const UpgradeConfig& upgradeConfig, UpgradeType type) const {
    return GetCurrentUpgradeValue(GetUpgradeId(upgradeConfig, type));
}

// With level 2 stored this asks for the value at level 3. Whether that level can be bought is
// answered by HasAvailableUpgrade, not here.
float UpgradesManager::GetNextUpgradeValue(const std::string& upgradeId) const {
    const UpgradeParamData* param = FindParam(upgradeId);
    return param ? param->ValueAt(GetCurrentUpgradeLevel(upgradeId) + 1) : 0.f;
}

// The configuration check keeps every level's price inside int; the clamp only guards
// against a configuration made in code.
int UpgradesManager::GetCurrentUpgradePrice(const std::string& upgradeId) const {
    const UpgradeParamData* param = FindParam(upgradeId);
    if (!param) return kNoUpgradePrice;
    const float price = param->PriceAt(GetCurrentUpgradeLevel(upgradeId));
    // The limit is 2 to the power 31, one above the largest int, and converting a float that large
    // to int is undefined. Written as a negated comparison, the test also catches NaN.
    if (!(price < 2147483648.f)) return std::numeric_limits<int>::max();
    // The cast drops the fraction, so 149.9 costs 149; a negative price becomes 0.
    return price > 0.f ? static_cast<int>(price) : 0;
}

bool UpgradesManager::HasAvailableUpgrade(const std::string& upgradeId) const {
    const UpgradeParamData* param = FindParam(upgradeId);
    // Levels run from 0 up to UpgradesAmount: with an amount of 5, an upgrade can be bought at
    // level 4 but not at level 5.
    return param && GetCurrentUpgradeLevel(upgradeId) < param->UpgradesAmount;
}

float UpgradesManager::GetUpgradeProgress(const std::string& upgradeId) const {
    const UpgradeParamData* param = FindParam(upgradeId);
    // Also keeps the division below from a zero amount. Level 2 of 5 gives 0.4.
    if (!param || param->UpgradesAmount <= 0) return 0.f;
    return static_cast<float>(GetCurrentUpgradeLevel(upgradeId)) / static_cast<float>(param->UpgradesAmount);
}

bool UpgradesManager::TryUpgrade(const std::string& upgradeId, bool isPlayerUpgrade, bool isStaffUpgrade) {
    if (!playerDB || !purchasesManager || !HasAvailableUpgrade(upgradeId)) return false;
    // Read before the level goes up, because the price depends on the current level.
    const int price = GetCurrentUpgradePrice(upgradeId);
    // Computed prices are never below 0, so a negative one can only be kNoUpgradePrice.
    if (price < 0 || !purchasesManager->HasAvailableMoney(price)) return false;
    Mediator* mediator = Mediator::Instance();
    if (auto* feedback = mediator ? mediator->Get<FeedbackManager>() : nullptr) feedback->Action(ActionType::EntityUpgrade, -1.f);
    purchasesManager->RemoveMoney(price);
    RaiseLevel(upgradeId, isPlayerUpgrade, isStaffUpgrade);
    // The money is taken and the level raised before this call, so one write holds both; the
    // listeners run after it.
    SaveBooked();
    OnUpgradeComplete.Invoke();
    OnConcreteUpdradeComplete.Invoke(upgradeId);
    return true;
}

// Grants a level without asking for money, and it neither plays feedback nor saves. Both events
// are still raised, as after a purchase.
void UpgradesManager::ImmediateUpgrade(const std::string& upgradeId, bool isPlayerUpgrade, bool isStaffUpgrade) {
    if (!playerDB || !HasAvailableUpgrade(upgradeId)) return;
    RaiseLevel(upgradeId, isPlayerUpgrade, isStaffUpgrade);
    OnUpgradeComplete.Invoke();
    OnConcreteUpdradeComplete.Invoke(upgradeId);
}

// The entity re-reads its values before anyone is told, so listeners see the new ones.
void UpgradesManager::RaiseLevel(const std::string& upgradeId, bool isPlayerUpgrade, bool isStaffUpgrade) {
    // Both callers have checked the player record and the id first, which StoredLevel and the
    // lookup with at() below rely on. The increment comes first, so going from 2 to 3 reports
    // level 3.
    const int level = ++StoredLevel(upgradeId);
    if (const auto it = upgradableEntitiesById.find(upgradeId); it != upgradableEntitiesById.end())
        if (IUpgradable* entity = it->second.Get()) entity->UpdateUpgradeValues();
    Mediator* mediator = Mediator::Instance();
    auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr;
    if (!analytics) return;
    const std::string typeName = EnumToString(upgradeParamDataById.at(upgradeId).UpgradeType);
    // The two flags are independent: with both set the level is reported twice, once for each
    // kind, and with neither it is not reported.
    if (isPlayerUpgrade) analytics->PlayerUpgrade(typeName, level);
    if (isStaffUpgrade) analytics->StaffUpgrade(typeName, level);
}

// Coins still flying to the wallet and a purchase paid in full whose last coins are still
// in the air are booked for the write and taken back after it, as after a purchase, so
// an upgrade bought meanwhile loses neither.
void UpgradesManager::SaveBooked() {
    if (!localDB) return;
    Mediator* mediator = Mediator::Instance();
    ShopController* shop = mediator ? mediator->Get<ShopController>() : nullptr;
    // Booking and clearing must stay paired around the write, with no return between them, or the
    // booked amounts would remain after it. purchasesManager is used untested because TryUpgrade
    // has already checked it.
    if (shop) shop->BookPendingPurchases();
    purchasesManager->BookIncomingMoney();
    localDB->SaveImmediate();
    purchasesManager->ClearIncomingMoneyBooking();
    if (shop) shop->ClearPendingPurchases();
}

// Only reports the total to analytics; no level, money or event is touched.
void UpgradesManager::HireStaffInvoke(const std::string& upgradeId, int totalAmount) {
    Mediator* mediator = Mediator::Instance();
    if (auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr) analytics->StaffUpgrade(upgradeId, totalAmount);
}

int UpgradesManager::GetTotalUpgradesAmount(const std::string& configId) const {
    if (!playerDB) return 0;
    // The sum is kept in a wider type and cut to the largest int at the end, so adding many levels
    // cannot overflow.
    long long total = 0;
    for (const auto& entry : playerDB->upgradesLevelsData)
        if (entry.key.find(configId) != std::string::npos) total += entry.value;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// Walks the registered configurations instead of the player record, so stored levels of entities
// that have not registered are left out. Without a player record every level reads as 0, and so
// does the total.
int UpgradesManager::GetTotalUpgradesAmount(EntityType entityType) const {
    long long total = 0;
    for (const auto& config : upgradesConfigs)
        if (config && config->EntityType == entityType)
            for (const UpgradeParamData& param : config->UpgradeParamsData) total += GetCurrentUpgradeLevel(GetUpgradeId(*config, param));
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

} // namespace Kestrova
