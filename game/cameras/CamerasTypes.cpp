/*
 * Connects the camera code to the rest of the game through stored callbacks, so other systems
 * reach the camera by calling a hook. The start-up steps take the camera manager from the Level
 * they are given, while the controller hooks ask the Mediator for it at each call. When no manager
 * is found, either kind of callback does nothing.
 */
#include "game/cameras/CamerasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/cameras/AccentZone.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

namespace {

// Looked up anew on each call instead of captured at registration, so a hook can be installed
// before any CameraManager exists. Null without a Mediator.
CameraManager* SceneCameraManager() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<CameraManager>() : nullptr;
}

void FillStartupSteps(LevelSequence& sequence) {
    sequence.Set(LevelStartupStep::CameraManagerSetup, [](Level& level) {
        auto* cameras = Level::Manager<CameraManager>(level.cameraManager);
        auto* player = Level::Manager<Player>(level.player);
        // Setup takes the player by reference, so the step is skipped unless both objects are
        // there.
        if (cameras && player) cameras->Setup(*player);
    });
    sequence.Set(LevelStartupStep::ShopCamera, [](Level& level) {
        if (auto* cameras = Level::Manager<CameraManager>(level.cameraManager)) cameras->SetShopCamera();
    });
}

} // namespace

void RegisterCamerasTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<CameraManager>("CameraManager");
    registry.RegisterComponent<AccentZone>("AccentZone");
    FillStartupSteps(LevelSequence::Defaults());

    ShopControllerPeers& shop = ShopController::DefaultPeers();
    shop.addFocusTarget = [](engine::Transform& target) {
        if (CameraManager* cameras = SceneCameraManager()) cameras->AddFocusTarget(target);
    };
    shop.addFocusTargets = [](const std::vector<engine::Transform*>& targets) {
        if (CameraManager* cameras = SceneCameraManager()) cameras->AddFocusTargets(targets);
    };
    MinesController::DefaultPeers().setCameraConfider = [](engine::Collider* volume) {
        if (CameraManager* cameras = SceneCameraManager()) cameras->SetCameraConfider(volume);
    };
}

} // namespace Kestrova
