/*
 * Switches the virtual cameras, drives the mining shake and plays focus shots by moving one shared
 * focus target. Queued shots pass through StartFocusRun to FocusRun, which works off focusList;
 * direct shots pass through DirectShot, and ReleaseAfterHold ends them. The two paths meet in
 * isFocusRun and isDirectShot, which settle who switches the focus camera off, while
 * isFocusProcess tells callers that a focus is in progress. Setup has to come before the first
 * shot or shake, since it supplies the player and the noise component.
 */
#include "game/cameras/CameraManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void CameraManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<CameraManager>(this);
    // Starting switched off makes the first shop shot begin at the player, because the focus
    // target is placed there only while its camera is off.
    SwitchOn(focusShopCamera.Get(), false);
}

// The rig is a template of its own and cannot name the scene's player: player cameras left
// without targets take the player here.
void CameraManager::Setup(Player& owner) {
    player = &owner;
    for (engine::VirtualCamera* camera : {playerShopCamera.Get(), playerMineCamera.Get()}) {
        if (!camera) continue;
        if (!camera->follow) camera->SetFollow(&owner.GetTransform());
        if (!camera->lookAt) camera->SetLookAt(&owner.GetTransform());
    }
    engine::VirtualCamera* mineCamera = playerMineCamera.Get();
    mineCameraNoise = mineCamera ? mineCamera->GetComponent<engine::CameraNoise>() : nullptr;
    if (engine::CameraNoise* noise = mineCameraNoise.Get()) {
        // The authored gain must be saved before it is zeroed; StartMiningCameraShake restores it
        // from this copy.
        noiseAmplitudeGain = noise->amplitudeGain;
        noise->amplitudeGain = 0.f;
    }
}

// --- player cameras ---

void CameraManager::SetShopCamera() {
    SwitchOn(playerMineCamera.Get(), false);
    SwitchOn(playerShopCamera.Get(), true);
}

void CameraManager::SetMineCamera() {
    SwitchOn(playerShopCamera.Get(), false);
    SwitchOn(playerMineCamera.Get(), true);
}

void CameraManager::SetCameraConfider(engine::Collider* collider) {
    engine::CameraConfiner* confiner = mineCameraConfider.Get();
    if (!confiner) return;
    // A null collider gives a null box and clears the volume without a warning; a collider of
    // another shape clears it too, but is logged.
    auto* box = dynamic_cast<engine::BoxCollider*>(collider);
    if (collider && !box)
        engine::Log::Warning("CameraManager: the mine camera's volume on '{}' is not a box collider; the camera is not confined",
                             collider->GetGameObject().Name());
    confiner->SetBoundingVolume(box);
}

// --- mining shake ---

void CameraManager::StartMiningCameraShake() {
    if (engine::CameraNoise* noise = mineCameraNoise.Get()) {
        noise->amplitudeGain = noiseAmplitudeGain;
        // Each start returns to frequency 1, so a value set during earlier mining does not carry
        // over.
        noise->frequencyGain = 1.f;
    }
}

void CameraManager::SetMiningCameraShakeFrequency(float frequency) {
    if (engine::CameraNoise* noise = mineCameraNoise.Get()) noise->frequencyGain = frequency;
}

void CameraManager::StopMiningCameraShake() {
    if (engine::CameraNoise* noise = mineCameraNoise.Get()) noise->amplitudeGain = 0.f;
}

// --- focus shots ---

engine::VirtualCamera* CameraManager::FocusCamera(Place place) const {
    return place == Place::Mine ? focusMineCamera.Get() : focusShopCamera.Get();
}

bool CameraManager::IsOn(const engine::VirtualCamera* camera) { return camera && camera->GetGameObject().ActiveSelf(); }

void CameraManager::SwitchOn(engine::VirtualCamera* camera, bool on) {
    if (camera) camera->GetGameObject().SetActive(on);
}

void CameraManager::PlaceFocusTargetAtPlayer() {
    engine::Transform* target = focusCameraTarget.Get();
    if (target && player) target->SetPosition(player->GetTransform().Position());
}

// The goal is read once: a target that moves on is not followed.
engine::Tween CameraManager::StartFocusMove(const engine::Vec3& goal) {
    engine::Transform* target = focusCameraTarget.Get();
    if (!target) return {};
    engine::Tweens& tweens = engine::TweensOf(*target);
    // Ends the move still running on the shared target, so two shots never pull it towards
    // different goals.
    tweens.KillAll(target);
    const float speed = FocusSpeed();
    const float distance = glm::length(goal - target->Position());
    // Constant speed, so the time grows with distance: 12 units at speed 6 take 2 s. Without a
    // config the speed is 0, and the test avoids dividing by it.
    return tweens.Move(*target, goal, speed > 0.f ? distance / speed : 0.f);
}

void CameraManager::AddFocusTarget(engine::Transform& target) {
    focusList.emplace_back(&target);
    // During a run the new entry is picked up by the run's own loop; during a direct shot's hold,
    // ReleaseAfterHold starts the run.
    if (!isFocusProcess) StartFocusRun();
}

void CameraManager::AddFocusTargets(const std::vector<engine::Transform*>& targets) {
    if (isFocusProcess) return;
    focusList.assign(targets.begin(), targets.end());
    StartFocusRun();
}

void CameraManager::StartFocusRun() {
    // ResetFocus clears isFocusProcess while a run may still be waiting, so this second flag is
    // what prevents two runs on one list.
    if (isFocusRun) return;
    FocusRun().Forget(*this);
}

engine::Task<> CameraManager::FocusRun() {
    isFocusProcess = true;
    isFocusRun = true;
    engine::VirtualCamera* camera = focusShopCamera.Get();
    if (!IsOn(camera)) PlaceFocusTargetAtPlayer();
    SwitchOn(camera, true);
    while (!focusList.empty()) {
        // Copied and taken off the list before any wait, because targets added during the waits
        // can reallocate the vector.
        const engine::Ref<engine::Transform> next = focusList.front();
        focusList.erase(focusList.begin());
        if (!next) continue; // destroyed while queued
        co_await StartFocusMove(next->Position());
        co_await engine::Delay(engine::ToMilliseconds(FocusTime()));
        // Going on earlier would start a move that stops the direct shot's own.
        co_await engine::WaitWhile([this] { return isDirectShot; });
    }
    // Cleared before the direct shot test, so that ReleaseAfterHold finds no run and hands the
    // view back itself.
    isFocusRun = false;
    if (isDirectShot) co_return;
    SwitchOn(focusShopCamera.Get(), false);
    isFocusProcess = false;
}

engine::Task<> CameraManager::CameraFocus(engine::Transform& target, float focusTime) {
    // The position is read at the call, so the target may be destroyed while the shot is under
    // way.
    return DirectShot(Place::Shop, target.Position(), focusTime, true);
}

engine::Task<> CameraManager::CameraFocus(engine::Vec3 targetPosition, float focusTime, bool withDeactivate) {
    return DirectShot(Place::Shop, targetPosition, focusTime, withDeactivate);
}

engine::Task<> CameraManager::CameraFocusMine(engine::Vec3 targetPosition, float focusTime, bool withDeactivate) {
    return DirectShot(Place::Mine, targetPosition, focusTime, withDeactivate);
}

engine::Task<> CameraManager::DirectShot(Place place, engine::Vec3 goal, float focusTime, bool withDeactivate) {
    isFocusProcess = true;
    const int shot = ++lastDirectShot;
    isDirectShot = true;
    engine::VirtualCamera* camera = FocusCamera(place);
    if (!IsOn(camera)) PlaceFocusTargetAtPlayer();
    SwitchOn(camera, true);
    co_await StartFocusMove(goal);
    ReleaseAfterHold(shot, place, focusTime, withDeactivate).Forget(*this);
}

engine::Task<> CameraManager::ReleaseAfterHold(int shot, Place place, float focusTime, bool withDeactivate) {
    co_await engine::Delay(engine::ToMilliseconds(focusTime));
    // If shot 1 holds for 3 s and shot 2 starts 1 s into that hold, shot 1 wakes to find
    // lastDirectShot at 2 and leaves every flag alone.
    if (shot != lastDirectShot) co_return; // a newer direct shot holds the view
    // Has to precede the run test: a run waiting in FocusRun goes on only once this is false.
    isDirectShot = false;
    if (isFocusRun) co_return; // the run hands the view back after its last target
    if (!focusList.empty()) {
        StartFocusRun();
        co_return;
    }
    // With withDeactivate false the focus camera stays on, and the next shot with it moves on from
    // where the target stands instead of from the player.
    if (withDeactivate) SwitchOn(FocusCamera(place), false);
    isFocusProcess = false;
}

void CameraManager::CameraFocusWithAttach(engine::Transform& target) {
    isFocusProcess = true;
    if (engine::VirtualCamera* camera = focusShopCamera.Get()) {
        // The camera follows the object itself here, not focusCameraTarget, so no focus move is
        // needed.
        camera->SetFollow(&target);
        camera->SetLookAt(&target);
    }
    SwitchOn(focusShopCamera.Get(), true);
}

void CameraManager::ResetCameraFocusWithAttach() {
    engine::Transform* target = focusCameraTarget.Get();
    if (target) target->SetPosition(engine::Vec3(0.f));
    if (engine::VirtualCamera* camera = focusShopCamera.Get()) {
        // Later shots move only focusCameraTarget, so the camera must be tied to it again or it
        // would keep following the old object.
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
    SwitchOn(focusShopCamera.Get(), false);
    isFocusProcess = false;
}

void CameraManager::ResetFocus() {
    // A run in progress is not stopped here; it finds the list empty after its current waits and
    // ends by itself.
    focusList.clear();
    SwitchOn(focusShopCamera.Get(), false);
    isFocusProcess = false;
}

void CameraManager::Fields(engine::Archive& a) {
    a("mineCameraConfider", mineCameraConfider);
    a("playerShopCamera", playerShopCamera);
    a("playerMineCamera", playerMineCamera);
    a("focusShopCamera", focusShopCamera);
    a("focusMineCamera", focusMineCamera);
    a("focusCameraTarget", focusCameraTarget);
    a("focusConfig", focusConfig);
}

} // namespace Kestrova
