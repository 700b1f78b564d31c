/*
 * Ties the component classes to the names that data uses for them, and plugs the screens manager
 * into the level's start-up sequence. ScreensManager matches templates by creating components from
 * such names, so a screen class absent from the registry cannot be opened.
 */
#include "game/ui/ScreensTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/WorldCanvasInitializer.h"
#include "game/ui/controls/MoneyWallet.h"
#include "game/ui/controls/NavigationButton.h"
#include "game/ui/controls/SettingButton.h"
#include "game/ui/screens/BlackoutScreen.h"
#include "game/ui/screens/DownScreenBase.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/SettingsScreen.h"

namespace Kestrova {

void RegisterScreensTypes(engine::TypeRegistry& registry) {
    // Template entries are looked up by these strings, so a changed string no longer matches
    // existing data.
    registry.RegisterComponent<ScreensManager>("ScreensManager");
    registry.RegisterComponent<MainCanvas>("MainCanvas");
    registry.RegisterComponent<WorldCanvasInitializer>("WorldCanvasInitializer");
    registry.RegisterComponent<DownScreenBase>("DownScreenBase");
    registry.RegisterComponent<BlackoutScreen>("BlackoutScreen");
    registry.RegisterComponent<GameScreen>("GameScreen");
    registry.RegisterComponent<SettingsScreen>("SettingsScreen");
    registry.RegisterComponent<MoneyWallet>("MoneyWallet");
    registry.RegisterComponent<NavigationButton>("NavigationButton");
    registry.RegisterComponent<SettingButton>("SettingButton");
    // The manager is resolved from the level when the step runs, not at registration; a level
    // without one skips the step.
    LevelSequence::Defaults().Set(LevelStartupStep::ScreensManagerSetup, [](Level& level) {
        if (auto* screens = Level::Manager<ScreensManager>(level.screensManager)) screens->Setup();
    });
}

} // namespace Kestrova
