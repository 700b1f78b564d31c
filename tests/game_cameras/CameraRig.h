#pragma once
// The camera rig made in code on a carry test world with its player: the main camera with
// a brain that cuts between cameras, the two player cameras (offset (0, 10, -8), rigid unless
// a test damps them), the two focus cameras on the focus target (priority 20, off), the
// mine camera's confiner and shake, and the camera manager set up with the player.
// Focus moves go 10 m/s and hold 0.5 s.
//
//   CameraRig rig;
//   rig.manager->AddFocusTarget(rig.Point("Stand", {10.f, 0.f, 0.f}));
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/cameras/CamerasTypes.h"
#include "game/cameras/CameraManager.h"
#include "tests/game_carry/PlayerRig.h"

namespace cameras_test {

inline constexpr engine::Vec3 kOffset{0.f, 10.f, -8.f};

struct CameraRig {
    CameraRig() : players(w, {0.f, 0.9f, 0.f}) {
        Kestrova::RegisterCamerasTypes(engine::TypeRegistry::Global());
        engine::Scene& scene = w.world.GetScene();
        engine::CameraSystem::Of(w.world).SetScreenSize({1280.f, 720.f});
        engine::GameObject& mainCamera = scene.CreateObject("MainCamera");
        mainCamera.AddComponent<engine::Camera>();
        brain = &mainCamera.AddComponent<engine::CameraBrain>();
        brain->defaultBlend = {engine::BlendStyle::Cut, 0.f};

        focusTarget = &scene.CreateObject("FocusCameraTarget").GetTransform();
        shopCamera = &Virtual("PlayerShopCamera", 10, true);
        mineCamera = &Virtual("PlayerMineCamera", 10, false);
        confiner = &mineCamera->GetGameObject().AddComponent<engine::CameraConfiner>();
        confiner->size = engine::Vec3(1000.f);
        noise = &mineCamera->GetGameObject().AddComponent<engine::CameraNoise>();
        noise->amplitudeGain = 0.8f;
        noise->positionAmplitude = engine::Vec3(0.2f);
        noise->frequency = 5.f;
        focusShopCamera = &Virtual("FocusShopCamera", 20, true, focusTarget);
        focusMineCamera = &Virtual("FocusMineCamera", 20, false, focusTarget);

        config = std::make_shared<Kestrova::CameraFocusConfig>();
        config->FocusSpeed = 10.f;
        config->FocusTime = 0.5f;
        // The manager's fields are set in its object's first frame of life, as a scene would.
        engine::GameObject& managerObject = scene.CreateObject("CameraManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Kestrova::CameraManager>();
        manager->playerShopCamera = shopCamera;
        manager->playerMineCamera = mineCamera;
        manager->focusShopCamera = focusShopCamera;
        manager->focusMineCamera = focusMineCamera;
        manager->focusCameraTarget = focusTarget;
        manager->mineCameraConfider = confiner;
        manager->focusConfig = config;
        managerObject.SetActive(true);
        manager->Setup(*players.player);
        manager->SetShopCamera();
        w.Frames(1);
    }

    engine::VirtualCamera& Virtual(const std::string& name, int priority, bool active, engine::Transform* target = nullptr) {
        engine::GameObject& o = w.world.GetScene().CreateObject(name);
        o.SetActive(active);
        auto& camera = o.AddComponent<engine::VirtualCamera>();
        camera.priority = priority;
        camera.transposer.followOffset = kOffset;
        camera.transposer.damping = engine::Vec3(0.f);
        camera.composer.horizontalDamping = camera.composer.verticalDamping = 0.f;
        camera.SetFollow(target);
        camera.SetLookAt(target);
        return camera;
    }

    engine::Transform& Point(const std::string& name, engine::Vec3 at) {
        engine::Transform& t = w.world.GetScene().CreateObject(name).GetTransform();
        t.SetPosition(at);
        return t;
    }

    engine::VirtualCamera* Live() const { return brain->ActiveVirtualCamera(); }
    engine::Vec3 View() const { return brain->GetTransform().Position(); }
    engine::Vec3 PlayerPosition() const { return players.player->GetTransform().Position(); }
    bool FocusShopOn() const { return focusShopCamera->GetGameObject().ActiveSelf(); }

    carry_test::CarryTestWorld w;
    carry_test::PlayerRig players;
    engine::CameraBrain* brain = nullptr;
    engine::Transform* focusTarget = nullptr;
    engine::VirtualCamera* shopCamera = nullptr;
    engine::VirtualCamera* mineCamera = nullptr;
    engine::VirtualCamera* focusShopCamera = nullptr;
    engine::VirtualCamera* focusMineCamera = nullptr;
    engine::CameraConfiner* confiner = nullptr;
    engine::CameraNoise* noise = nullptr;
    std::shared_ptr<Kestrova::CameraFocusConfig> config;
    Kestrova::CameraManager* manager = nullptr;
};

} // namespace cameras_test
