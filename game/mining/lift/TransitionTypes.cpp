/*
 * Connects the mine transitions to the level at registration time. It registers the component
 * types, sets the start-up step that gives the mode switcher its player, mines and shop, and
 * installs the handler that turns a zone the player uses into a transition. It also fills the
 * switcher's default peers with the blackout, camera and entrance callbacks.
 */
#include "game/mining/lift/TransitionTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/core/Mediator.h"
#include "game/helpers/GlobalLight.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/lift/MineExit.h"
#include "game/mining/lift/TransitionPeers.h"
#include "game/mining/mines/IMineEntrance.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

namespace {

void SetUpGameModeSwitcher(Level& level) {
    auto* switcher = Level::Manager<GameModeSwitcher>(level.gameModeSwitcher);
    auto* player = Level::Manager<Player>(level.player);
    auto* mines = Level::Manager<MinesController>(level.minesController);
    auto* shop = Level::Manager<ShopController>(level.shopController);
    // All four are needed, as Setup takes references; if one is missing, the switcher is not set
    // up at all.
    if (switcher && player && mines && shop) switcher->Setup(*player, *mines, *shop);
}

// The lift is the way up, an entrance the way down.
void StartTransition(Player&, engine::GameObject& zone) {
    Mediator* mediator = Mediator::Instance();
    GameModeSwitcher* switcher = mediator ? mediator->Get<GameModeSwitcher>() : nullptr;
    if (!switcher) return;
    // The lift is tested first, so an object carrying both components leads to the shop. A zone
    // with neither, such as a plain MineExit, starts nothing.
    if (zone.GetComponent<Lift>()) switcher->TransitionToShop();
    else if (zone.GetComponent<IMineEntrance>()) switcher->TransitionToMine();
}

} // namespace

void RegisterTransitionTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<MineExit>("MineExit");
    registry.RegisterComponent<Lift>("Lift");
    registry.RegisterComponent<GameModeSwitcher>("GameModeSwitcher");
    registry.RegisterComponent<GlobalLight>("GlobalLight");
    LevelSequence::Defaults().Set(LevelStartupStep::GameModeSwitcherSetup, &SetUpGameModeSwitcher);
    PlayerZoneInteractions::Defaults().startTransition = &StartTransition;
    FillTransitionPeers(GameModeSwitcher::DefaultPeers());
}

} // namespace Kestrova
