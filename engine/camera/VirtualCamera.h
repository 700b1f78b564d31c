#pragma once
// A camera position the view can take: it follows a target with an offset (the body) and
// aims at a target (the aim), with its own field of view. Several may be enabled; the
// CameraBrain on the main camera shows the one CameraSystem::TopVirtualCamera picks
// (highest priority, then the most recently enabled) and blends when that changes.
//
// A CameraConfiner on the same object keeps the position inside a box; a CameraNoise on
// the same object shakes the result. The virtual camera's own transform carries its
// computed pose (without the shake); without a follow target it stays where it was put,
// without a look-at target it keeps its rotation.
#include <utility>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

enum class BodyMode { None, Transposer, HardLockToTarget };
enum class AimMode { None, Composer, HardLookAt };
// The space the follow offset is given in.
enum class FollowBinding { WorldSpace, TargetHeading, TargetLocal };

template <>
struct EnumNames<BodyMode> {
    static constexpr std::pair<BodyMode, const char*> table[] = {
        {BodyMode::None, "None"}, {BodyMode::Transposer, "Transposer"}, {BodyMode::HardLockToTarget, "HardLockToTarget"}};
};
template <>
struct EnumNames<AimMode> {
    static constexpr std::pair<AimMode, const char*> table[] = {
        {AimMode::None, "None"}, {AimMode::Composer, "Composer"}, {AimMode::HardLookAt, "HardLookAt"}};
};
template <>
struct EnumNames<FollowBinding> {
    static constexpr std::pair<FollowBinding, const char*> table[] = {{FollowBinding::WorldSpace, "WorldSpace"},
                                                                      {FollowBinding::TargetHeading, "TargetHeading"},
                                                                      {FollowBinding::TargetLocal, "TargetLocal"}};
};

// Third-person follow: stay at the target plus an offset.
struct TransposerSettings {
    FollowBinding binding = FollowBinding::WorldSpace;
    Vec3 followOffset{0.f, 10.f, -10.f};
    Vec3 damping{1.f, 1.f, 1.f}; // seconds to cover 99% of a jump, per axis; 0 is rigid
    void Fields(Archive& a) {
        a("binding", binding);
        a("followOffset", followOffset);
        a("damping", damping);
    }
};

// Aim so the look-at target sits at a point of the screen.
struct ComposerSettings {
    Vec3 trackedObjectOffset{0.f}; // added to the target's position (world axes)
    float screenX = 0.5f;          // where the target should appear, 0..1 from the left
    float screenY = 0.5f;          // 0..1 from the top
    float horizontalDamping = 0.5f; // seconds
    float verticalDamping = 0.5f;
    void Fields(Archive& a) {
        a("trackedObjectOffset", trackedObjectOffset);
        a("screenX", screenX);
        a("screenY", screenY);
        a("horizontalDamping", horizontalDamping);
        a("verticalDamping", verticalDamping);
    }
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60.f;
    // A horizontal angle that narrow (portrait) screens still cover: when the screen's
    // aspect gives less at fieldOfView, the follow offset grows until the width seen at the
    // follow target is what this angle shows from the authored offset. 0: off.
    float minHorizontalFieldOfView = 0.f;
    BodyMode body = BodyMode::Transposer;
    TransposerSettings transposer;
    AimMode aim = AimMode::Composer;
    ComposerSettings composer;

    void SetFollow(Transform* target) { follow = target; }
    void SetLookAt(Transform* target) { lookAt = target; }
    // How much the follow offset is stretched for the current screen (1 on wide screens).
    float FollowOffsetScale() const;

    // The state computed last (with shake); stays as it was while the camera is disabled.
    // An enabled camera jumps to its goal on its first update, then damps.
    const CameraState& State() const { return state_; }
    // The live camera of CameraSystem (the one a brain shows or blends towards).
    bool IsLive() const;
    long long ActivationStamp() const { return activationStamp_; }
    // Counts as activated now, without being disabled and enabled again.
    void Prioritize();
    // The next update jumps straight to its goal instead of damping towards it.
    void Snap() { hasPrevious_ = false; }

    // Called by CameraSystem each frame while enabled.
    void UpdateState(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Archive& a) override;

private:
    Vec3 BodyPosition(const Vec3& current, bool damp, float dt) const;
    Quat AimRotation(const Vec3& position, const Quat& current, bool damp, float dt) const;

    CameraState state_;
    long long activationStamp_ = 0;
    bool hasPrevious_ = false;
};

} // namespace engine
