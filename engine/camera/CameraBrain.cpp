/*
 * Moves its object to the state of the top virtual camera, blending when that camera changes.
 * UpdateBrain compares the top camera with the active one, and SwitchTo picks the blend and stores
 * the view to start from. The resulting output_ is written to the transform and the Camera, and is
 * also the start of the next blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Float sums of frame steps fall a hair short of round totals (25 x 0.02 < 0.5).
constexpr float kBlendEndTolerance = 1e-4f;

// An empty name matches even a null camera; a given name never does.
bool Matches(const std::string& name, const VirtualCamera* camera) {
    return name.empty() || (camera && camera->GetGameObject().Name() == name);
}

} // namespace


float CameraBrain::BlendProgress() const {
    if (!blending_ || blend_.time <= 0.f) return 1.f;
    return math::Clamp01(blendElapsed_ / blend_.time);
}

BlendDefinition CameraBrain::FindBlend(const VirtualCamera* from, const VirtualCamera* to) const {
    // Exact pairs first, then pairs with one side open, then the default.
    const CustomBlend* partial = nullptr;
    for (const CustomBlend& c : customBlends) {
        if (!Matches(c.from, from) || !Matches(c.to, to)) continue;
        if (!c.from.empty() && !c.to.empty()) return c.blend;
        // Among half-open pairs the first in the list wins, but the search goes on because an
        // exact pair may follow.
        if (!partial) partial = &c;
    }
    return partial ? partial->blend : defaultBlend;
}

void CameraBrain::SwitchTo(VirtualCamera* incoming) {
    VirtualCamera* outgoing = active_.Get();
    // Blending needs a view already shown and something to leave: a live outgoing camera or a
    // blend still running.
    const bool canBlend = hasOutput_ && incoming && (outgoing || blending_);
    const BlendDefinition blend = canBlend ? FindBlend(outgoing, incoming) : BlendDefinition{BlendStyle::Cut, 0.f};
    if (incoming && !blend.IsCut()) {
        // An interrupted blend starts from a frozen view, because following the outgoing camera
        // would jump away from the mix on screen.
        blendFrom_ = blending_ ? Ref<VirtualCamera>() : Ref<VirtualCamera>(outgoing);
        blendFromState_ = output_;
        blend_ = blend;
        blendElapsed_ = 0.f;
        blending_ = true;
    } else {
        blending_ = false;
    }
    active_ = incoming;
    // Listeners run before this frame's output is computed, so Output() still returns the previous
    // view.
    OnCameraActivated.Invoke(incoming, outgoing);
}

void CameraBrain::UpdateBrain(float dt) {
    VirtualCamera* top = CameraSystem::Of(GetWorld()).TopVirtualCamera();
    if (top != active_.Get()) {
        // This frame's dt is not added, so a new blend starts at progress 0.
        SwitchTo(top);
    } else if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ + kBlendEndTolerance >= blend_.time) blending_ = false;
    }
    if (!active_) return;

    if (blending_) {
        // The outgoing camera keeps moving while it is still enabled.
        if (const VirtualCamera* from = blendFrom_.Get()) blendFromState_ = from->State();
        output_ = CameraState::Lerp(blendFromState_, active_->State(), blend_.Evaluate(BlendProgress()));
    } else {
        output_ = active_->State();
    }
    hasOutput_ = true;
    ApplyOutput();
}

void CameraBrain::ApplyOutput() {
    GetTransform().SetPositionAndRotation(output_.position, output_.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = output_.fieldOfView;
}

void CameraBrain::OnEnable() { CameraSystem::Of(GetWorld()).Add(*this); }

void CameraBrain::OnDisable() {
    if (auto* system = GetWorld().GetSystem<CameraSystem>()) system->Remove(*this);
}

void CameraBrain::Fields(Archive& a) {
    a("defaultBlend", defaultBlend);
    a("customBlends", customBlends);
}

} // namespace engine
