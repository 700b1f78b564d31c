#pragma once
// Sits on the object of the main Camera and moves it to the live virtual camera's state.
// When the live virtual camera changes, the view blends from what it showed to the new
// camera over the blend found for the pair (a custom blend by object names, else the
// default). The frame that sees the change still shows the old view; a blend of time T
// is over on the first frame whose summed deltaTime reaches T.
// A change during a blend starts a new blend from the view of that moment.
// With no live virtual camera the camera is left where it is.
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    BlendDefinition defaultBlend{BlendStyle::EaseInOut, 2.f};
    std::vector<CustomBlend> customBlends;

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // Linear progress of the running blend in [0, 1]; 1 when not blending.
    float BlendProgress() const;
    const CameraState& Output() const { return output_; }
    BlendDefinition FindBlend(const VirtualCamera* from, const VirtualCamera* to) const;

    // (incoming, outgoing) when the live virtual camera changes; outgoing may be null.
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

    // Called by CameraSystem each frame after the virtual cameras were updated.
    void UpdateBrain(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Archive& a) override;

private:
    void SwitchTo(VirtualCamera* incoming);
    void ApplyOutput();

    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> blendFrom_; // empty when blending out of an interrupted blend
    CameraState blendFromState_;
    BlendDefinition blend_;
    float blendElapsed_ = 0.f;
    bool blending_ = false;
    CameraState output_;
    bool hasOutput_ = false;
};

} // namespace engine
