#pragma once
// The steps of the start-up sequence, in the order Level runs them.
namespace Kestrova {

enum class LevelStartupStep : int {
    VSyncOff,                // vertical sync count 0
    TargetFrameRate,         // 60 frames per second
    LocalDBInitData,         // load or create the player record, publish PlayerDB
    CameraManagerSetup,      // with the player
    ResourcesManagerSetup,   // one pool per resource type and grade
    UpgradesManagerSetup,
    InputManagerCamera,      // the input manager takes the main camera
    PurchasesManagerSetup,
    FeedbackManagerSetup,
    VfxsManagerSetup,        // one pool per effect type
    ScreensManagerSetup,     // opens the game screen
    // The content (InitContent):
    GrinderSetup,            // its output zones register with the shop controller first
    MinesControllerSetup,
    ShopControllerSetup,     // sales departments, then upgrade zones
    GameModeSwitcherSetup,   // with the player, mines controller and shop controller
    WorkersManagerSetup,     // staff upgrades, re-hired movers
    // The player:
    PlayerSetup,
    PlayerToShopPoint,       // world pose of the shop controller's player point
    PlayerDeactivateMining,
    ShopCamera,
    // The shop floor after the player and the shop controller, whose purchase zones and score
    // its objects use, and before the tutorial, whose steps point the shop manager at targets.
    ShopFloorSetup,
    TutorialManagerSetup,    // last
    Count
};

inline constexpr int kLevelStartupStepCount = static_cast<int>(LevelStartupStep::Count);

} // namespace Kestrova
