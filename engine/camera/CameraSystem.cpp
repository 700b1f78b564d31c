/*
 * Keeps lists of registered cameras and brains, picks which one counts and runs the frame's camera
 * update. LateUpdate brings the virtual cameras up to date first and the brains second, so brains
 * work from this frame's states. The lists hold plain pointers and own nothing, so a component has
 * to remove itself before it is destroyed.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/PointerList.h"
#include "engine/core/World.h"

namespace engine {

CameraSystem& CameraSystem::Of(World& world) { return world.GetOrAddSystem<CameraSystem>(); }

Camera* CameraSystem::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->isMain) return c;
    return nullptr;
}

VirtualCamera* CameraSystem::TopVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : virtualCameras_) {
        // The stamp settles ties: with priorities 10, 10, 5 and stamps 3, 7, 9 the second camera
        // wins.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->ActivationStamp() > best->ActivationStamp()))
            best = v;
    }
    return best;
}

void CameraSystem::LateUpdate() {
    const float dt = GetWorld().GetTime().deltaTime;
    // Copies: a follow target's callback could switch cameras mid-loop.
    const std::vector<VirtualCamera*> cameras = virtualCameras_;
    // The copy may still hold a camera removed earlier in this loop, so a pointer is followed only
    // if the current list has it. One added during the loop waits for the next frame.
    for (VirtualCamera* v : cameras)
        if (std::find(virtualCameras_.begin(), virtualCameras_.end(), v) != virtualCameras_.end()) v->UpdateState(dt);
    // Copied only now, so brains added or removed while the virtual cameras updated are already
    // accounted for.
    const std::vector<CameraBrain*> brains = brains_;
    for (CameraBrain* b : brains)
        if (std::find(brains_.begin(), brains_.end(), b) != brains_.end()) b->UpdateBrain(dt);
}

void CameraSystem::Add(Camera& camera) { AddOnce(cameras_, camera); }
void CameraSystem::Remove(Camera& camera) { RemoveItem(cameras_, camera); }
void CameraSystem::Add(VirtualCamera& camera) { AddOnce(virtualCameras_, camera); }
void CameraSystem::Remove(VirtualCamera& camera) { RemoveItem(virtualCameras_, camera); }
void CameraSystem::Add(CameraBrain& brain) { AddOnce(brains_, brain); }
void CameraSystem::Remove(CameraBrain& brain) { RemoveItem(brains_, brain); }

} // namespace engine
