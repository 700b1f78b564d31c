#pragma once
// Owns the game's virtual cameras: the player's camera in the yard and in a mine, and a
// focus camera for each place that follows a movable focus target. Only one of the player
// cameras is on at a time; an active focus camera takes the view over (the brain on the
// main camera blends as the rig sets up), deactivating it hands the view back.
//
// Focus shots move the focus target from where the view is to a goal at the configured
// focus speed. Queued shots (AddFocusTarget, AddFocusTargets) form one focus run that shows
// each target for FocusTime and then returns to the player. A direct shot (CameraFocus...)
// can be awaited until the camera has arrived; its hold and release run on by themselves.
//
// Sharing the focus camera between direct shots and a run:
// - one focus move at a time: a new move stops the running one where it is;
// - a direct shot during a run interrupts the run's current target; the run waits until
//   that shot's hold is over and then goes on with its next target;
// - the camera is handed back once, by whoever finishes last: a run that ends while a
//   direct shot holds leaves it to that shot's release, a direct release during a run
//   leaves it to the run, and only the newest direct shot's release counts;
// - targets queued while a direct shot holds start their run when the shot releases, so a
//   queue is never left waiting nor shown twice.
#include <memory>
#include <vector>

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "engine/routines/Tween.h"
#include "game/configs/CameraFocusConfig.h"

namespace engine {
class Collider;
}

namespace Kestrova {

class Player;

class CameraManager : public engine::Component {
public:
    engine::Ref<engine::CameraConfiner> mineCameraConfider;
    engine::Ref<engine::VirtualCamera> playerShopCamera;
    engine::Ref<engine::VirtualCamera> playerMineCamera;
    engine::Ref<engine::VirtualCamera> focusShopCamera;
    engine::Ref<engine::VirtualCamera> focusMineCamera;
    engine::Ref<engine::Transform> focusCameraTarget;
    std::shared_ptr<CameraFocusConfig> focusConfig;

    void Awake() override;
    void Fields(engine::Archive& a) override;

    // Start-up: the player is where focus moves start; the mine camera's authored shake is
    // kept and switched off until mining starts.
    void Setup(Player& player);

    void SetShopCamera();
    void SetMineCamera();
    // The volume that keeps the mine camera inside the current mine (a box collider).
    void SetCameraConfider(engine::Collider* collider);

    void StartMiningCameraShake();
    void SetMiningCameraShakeFrequency(float frequency);
    void StopMiningCameraShake();

    // Queued shots.
    void AddFocusTarget(engine::Transform& target);
    // Makes the list the queue and starts a run; ignored while any focus is in progress.
    void AddFocusTargets(const std::vector<engine::Transform*>& targets);
    // Direct shots: complete when the camera has arrived, before the hold.
    engine::Task<> CameraFocus(engine::Transform& target, float focusTime);
    engine::Task<> CameraFocus(engine::Vec3 targetPosition, float focusTime, bool withDeactivate);
    engine::Task<> CameraFocusMine(engine::Vec3 targetPosition, float focusTime, bool withDeactivate);
    // Rides along with a moving object until ResetCameraFocusWithAttach.
    void CameraFocusWithAttach(engine::Transform& target);
    void ResetCameraFocusWithAttach();
    void ResetFocus();

    bool IsFocusProcess() const { return isFocusProcess; }
    float FocusTime() const { return focusConfig ? focusConfig->FocusTime : 0.f; }
    float FocusSpeed() const { return focusConfig ? focusConfig->FocusSpeed : 0.f; }
    std::size_t QueuedFocusTargets() const { return focusList.size(); }
    float NoiseAmplitudeGain() const { return noiseAmplitudeGain; }

private:
    enum class Place { Shop, Mine };

    engine::VirtualCamera* FocusCamera(Place place) const;
    static bool IsOn(const engine::VirtualCamera* camera);
    static void SwitchOn(engine::VirtualCamera* camera, bool on);
    void PlaceFocusTargetAtPlayer();
    engine::Tween StartFocusMove(const engine::Vec3& goal);
    void StartFocusRun();
    engine::Task<> FocusRun();
    engine::Task<> DirectShot(Place place, engine::Vec3 goal, float focusTime, bool withDeactivate);
    engine::Task<> ReleaseAfterHold(int shot, Place place, float focusTime, bool withDeactivate);

    engine::Ref<engine::CameraNoise> mineCameraNoise;
    float noiseAmplitudeGain = 0.f;
    engine::Ref<Player> player;
    bool isFocusProcess = false;
    std::vector<engine::Ref<engine::Transform>> focusList;
    bool isFocusRun = false;
    bool isDirectShot = false; // the newest direct shot has not released the view yet
    int lastDirectShot = 0;
};

} // namespace Kestrova
