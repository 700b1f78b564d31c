#pragma once
// The world's cameras: the screen size, the real cameras (to find the main one), the
// virtual cameras in activation order and the brains that blend between them.
// Each frame, after the components' LateUpdate, every live virtual camera computes its
// state and then every brain moves its camera.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;
class World;

class CameraSystem final : public System {
public:
    static CameraSystem& Of(World& world);

    // Pixels of the window or device screen; the front end sets it each frame.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    Camera* MainCamera() const;

    // The virtual camera that should be live: highest priority, then the most recently
    // activated. nullptr when none is live.
    VirtualCamera* TopVirtualCamera() const;
    const std::vector<VirtualCamera*>& VirtualCameras() const { return virtualCameras_; }

    void LateUpdate() override;

    // Registration by the components themselves (OnEnable / OnDisable).
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);
    // A number that grows with every activation, for "most recently activated".
    long long NextActivationStamp() { return ++activationCounter_; }

private:
    Vec2 screenSize_{1080.f, 1920.f};
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    long long activationCounter_ = 0;
};

} // namespace engine
