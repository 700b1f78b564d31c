/*
 * Runs the game's start-up as a fixed list of steps looked up in the level's own copy of the
 * default sequence. Awake makes the level known to the Mediator, and Start then runs the steps,
 * with the content set up between the managers and the player. The save calls go through the same
 * sequence object.
 */
#include "game/Level.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/localdb/LocalDB.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/VfxsManager.h"

namespace Kestrova {

namespace {

// The steps of this subsystem; the later subsystems add theirs to the same defaults.
LevelSequence MakeCoreSequence() {
    // Only five slots are filled here; the rest stay empty, and Run skips them until a subsystem
    // sets them.
    LevelSequence sequence;
    sequence.Set(LevelStartupStep::VSyncOff, [](Level& level) { level.GetWorld().GetTime().vSyncCount = 0; });
    sequence.Set(LevelStartupStep::TargetFrameRate, [](Level& level) { level.GetWorld().GetTime().targetFrameRate = 60; });
    sequence.Set(LevelStartupStep::LocalDBInitData, [](Level& level) {
        // An unset reference skips the work and lets the remaining steps go on; the two manager
        // steps below do the same.
        if (level.localDB) level.localDB->InitData();
    });
    sequence.Set(LevelStartupStep::FeedbackManagerSetup, [](Level& level) {
        if (level.feedbackManager) level.feedbackManager->Setup();
    });
    sequence.Set(LevelStartupStep::VfxsManagerSetup, [](Level& level) {
        if (level.vfxsManager) level.vfxsManager->Setup();
    });
    return sequence;
}

} // namespace

LevelSequence& LevelSequence::Defaults() {
    // Built on the first call and kept afterwards, so steps that subsystems add remain for Levels
    // made later. Levels that already exist keep their own copies.
    static LevelSequence defaults = MakeCoreSequence();
    return defaults;
}

void Level::Awake() {
    // Without a Mediator the level is simply not added, and start-up still runs.
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<Level>(this);
}

void Level::Start() { RunStartupSequence(); }

void Level::RunStartupSequence() {
    using S = LevelStartupStep;
    // The order is spelled out here and not taken from the enum, so a new LevelStartupStep does
    // not run until it is added to one of these lists.
    for (S step : {S::VSyncOff, S::TargetFrameRate, S::LocalDBInitData, S::CameraManagerSetup, S::ResourcesManagerSetup,
                   S::UpgradesManagerSetup, S::InputManagerCamera, S::PurchasesManagerSetup, S::FeedbackManagerSetup,
                   S::VfxsManagerSetup, S::ScreensManagerSetup})
        sequence_.Run(step, *this);
    // The content must come before the player steps, since PlayerToShopPoint uses the shop
    // controller's player point.
    InitContent();
    for (S step :
         {S::PlayerSetup, S::PlayerToShopPoint, S::PlayerDeactivateMining, S::ShopCamera, S::ShopFloorSetup, S::TutorialManagerSetup})
        sequence_.Run(step, *this);
}

void Level::InitContent() {
    using S = LevelStartupStep;
    // The grinder comes first because its output zones register with the shop controller before
    // that is set up.
    for (S step : {S::GrinderSetup, S::MinesControllerSetup, S::ShopControllerSetup, S::GameModeSwitcherSetup, S::WorkersManagerSetup})
        sequence_.Run(step, *this);
}

void Level::PrepareSave() { sequence_.RunPrepareSave(*this); }

void Level::ResetCacheSave() { sequence_.RunResetCacheSave(*this); }

void Level::Fields(engine::Archive& a) {
    a("localDB", localDB);
    a("resourcesManager", resourcesManager);
    a("cameraManager", cameraManager);
    a("upgradesManager", upgradesManager);
    a("inputManager", inputManager);
    a("purchasesManager", purchasesManager);
    a("feedbackManager", feedbackManager);
    a("vfxsManager", vfxsManager);
    a("screensManager", screensManager);
    a("player", player);
    a("minesController", minesController);
    a("shopController", shopController);
    a("grinder", grinder);
    a("gameModeSwitcher", gameModeSwitcher);
    a("workersManager", workersManager);
    a("tutorialManager", tutorialManager);
}

} // namespace Kestrova
