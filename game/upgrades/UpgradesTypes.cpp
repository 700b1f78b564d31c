/*
 * Registers the upgrade components by name and fills the hooks through which the level start-up,
 * the upgrade stands, the shop controller and the workers manager reach them. The stand, shop and
 * worker hooks capture nothing and ask the Mediator for their manager at each call, so they can be
 * installed before any manager exists. When the lookup finds nothing they degrade quietly: counts
 * read 0, values read as level zero and registrations are dropped, while opening a screen logs an
 * error and gives null.
 */
#include "game/upgrades/UpgradesTypes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"
#include "game/managers/WorkersManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/cards/StaffPurchaseCardNew.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/ui/screens/upgrades/UpgradeScreen.h"
#include "game/upgrades/UpgradesManager.h"

namespace Kestrova {

namespace {

// Null when there is no Mediator instance, so every caller checks the result before using it.
template <class T>
T* FromMediator() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

// OpenScreen needs the screen type at compile time, so each name a stand may carry has its own
// line here. Names must match exactly, case included; an unlisted one gives null, which the caller
// reports.
UpgradeScreen* OpenUpgradeScreen(ScreensManager& screens, const std::string& screenClass) {
    if (screenClass == "PlayerUpgradeScreen") return screens.OpenScreen<PlayerUpgradeScreen>();
    if (screenClass == "StaffUpgradeScreen") return screens.OpenScreen<StaffUpgradeScreen>();
    if (screenClass == "DevicesUpgradeScreen") return screens.OpenScreen<DevicesUpgradeScreen>();
    if (screenClass == "ProductsUpgradeScreen") return screens.OpenScreen<ProductsUpgradeScreen>();
    return nullptr;
}

void FillUpgradeZoneScreens(UpgradeScreens& zoneScreens) {
    zoneScreens.open = [](const std::string& screenClass) -> engine::GameObject* {
        ScreensManager* screens = FromMediator<ScreensManager>();
        UpgradeScreen* screen = screens ? OpenUpgradeScreen(*screens, screenClass) : nullptr;
        // One message covers three cases: no ScreensManager, a class name that OpenUpgradeScreen
        // does not list, and a screen that did not open.
        if (!screen) engine::Log::Error("Upgrade stand: no {} among the screens", screenClass);
        return screen ? &screen->GetGameObject() : nullptr;
    };
    zoneScreens.close = [](engine::GameObject& screen) {
        // Looked up by the base class, so one hook closes whichever upgrade screen it is handed;
        // an object without that component is left alone.
        if (auto* upgradeScreen = screen.GetComponent<UpgradeScreen>()) upgradeScreen->Close();
    };
}

void FillShopCounts(ShopControllerPeers& peers) {
    peers.playerUpgradeLevels = [] {
        const Player* player = FromMediator<Player>();
        return player ? player->GetTotalUpgradesAmount() : 0;
    };
    peers.staffUpgradeLevels = [] {
        const UpgradesManager* upgrades = FromMediator<UpgradesManager>();
        // The EntityType overload counts registered entries only, whereas the string overload used
        // for the workers also counts saved ids that nobody registered. Swapping them changes the
        // totals.
        return upgrades ? upgrades->GetTotalUpgradesAmount(EntityType::Staff) : 0;
    };
}

// The movers read their speed and hand capacity from the staff upgrades.
void FillStaffUpgrades(WorkersManagerPeers& peers) {
    peers.currentUpgradeValue = [](const UpgradeConfig& config, UpgradeType type) {
        const UpgradesManager* upgrades = FromMediator<UpgradesManager>();
        // Falls back to the configuration's own level zero value rather than 0, which would leave
        // a mover without speed or capacity.
        return upgrades ? upgrades->GetCurrentUpgradeValue(config, type) : LevelZeroUpgradeValue(config, type);
    };
    peers.totalUpgradesAmount = [](const std::string& configId) {
        const UpgradesManager* upgrades = FromMediator<UpgradesManager>();
        return upgrades ? upgrades->GetTotalUpgradesAmount(configId) : 0;
    };
    peers.registerUpgradeEntity = [](const std::shared_ptr<UpgradeConfig>& config, IUpgradable& entity) {
        // Without a manager the registration is lost, not queued.
        if (UpgradesManager* upgrades = FromMediator<UpgradesManager>()) upgrades->RegistrationUpgradeEntity(config, entity);
    };
}

} // namespace

void RegisterUpgradesTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UpgradesManager>("UpgradesManager");
    registry.RegisterComponent<UpgradeButton>("UpgradeButton");
    registry.RegisterComponent<UpgradeParamCardNew>("UpgradeParamCardNew");
    registry.RegisterComponent<StaffPurchaseCardNew>("StaffPurchaseCardNew");
    registry.RegisterComponent<DevicesUpgradeScreen>("DevicesUpgradeScreen");
    registry.RegisterComponent<PlayerUpgradeScreen>("PlayerUpgradeScreen");
    registry.RegisterComponent<ProductsUpgradeScreen>("ProductsUpgradeScreen");
    registry.RegisterComponent<StaffUpgradeScreen>("StaffUpgradeScreen");
    LevelSequence::Defaults().Set(LevelStartupStep::UpgradesManagerSetup, [](Level& level) {
        // A level without the manager skips the step. Setup has to come before the first
        // registration.
        if (auto* upgrades = Level::Manager<UpgradesManager>(level.upgradesManager)) upgrades->Setup();
    });
    FillUpgradeZoneScreens(UpgradeZone::DefaultScreens());
    FillShopCounts(ShopController::DefaultPeers());
    FillStaffUpgrades(WorkersManager::DefaultPeers());
}

} // namespace Kestrova
