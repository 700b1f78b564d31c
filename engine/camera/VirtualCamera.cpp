/*
 * Works out a virtual camera's pose each frame. UpdateState takes a position from the follow
 * target, lets a confiner limit it, aims from the result, writes the pose to the transform and
 * only then adds noise to the stored state. The transform doubles as the memory for damping: the
 * next frame starts from it, so the shake never feeds back into the motion. Enabling and
 * Prioritize hand out the stamp by which CameraSystem breaks priority ties.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Share of the remaining distance to cover this frame, so that `dampTime` seconds cover 99%.
float DampFactor(float dampTime, float dt) {
    // Zero or negative damping covers the whole distance at once and keeps the division below
    // valid.
    if (dampTime <= 0.f) return 1.f;
    constexpr float kLn100 = 4.60517019f;
    // The exponential makes the motion towards a still goal independent of frame rate. With
    // dampTime 1, a step of 0.5 s covers 90%, and a second one covers 90% of the rest, giving the
    // same 99% as a single 1 s step.
    return 1.f - std::exp(-kLn100 * dt / dampTime);
}

// 0 degrees points along +Z and 90 along +X.
float HeadingDegrees(const Vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

// Positive pitch looks down, as for Euler angles.
float PitchDegrees(const Vec3& forward) {
    const float len = glm::length(forward);
    // The clamp keeps rounding from pushing the ratio outside what asin accepts. A vector of
    // almost no length counts as level.
    return len < math::kEpsilon ? 0.f : glm::degrees(-std::asin(std::clamp(forward.y / len, -1.f, 1.f)));
}

} // namespace

float VirtualCamera::FollowOffsetScale() const {
    if (minHorizontalFieldOfView <= 0.f) return 1.f;
    const Vec2 screen = CameraSystem::Of(GetWorld()).ScreenSize();
    if (screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    // Both values are half widths at distance 1. At 60 degrees for both angles on a 1080 by 1920
    // screen, across is 0.577 * 0.5625 = 0.325 and wanted is 0.577, so the offset grows 1.78
    // times. On wider screens the max holds the result at 1, so the offset never shrinks.
    const float across = std::tan(glm::radians(fieldOfView) * 0.5f) * (screen.x / screen.y);
    const float wanted = std::tan(glm::radians(minHorizontalFieldOfView) * 0.5f);
    return across > 0.f ? std::max(1.f, wanted / across) : 1.f;
}

bool VirtualCamera::IsLive() const {
    const CameraSystem* system = GetWorld().GetSystem<CameraSystem>();
    return system && system->TopVirtualCamera() == this;
}

void VirtualCamera::Prioritize() {
    // A disabled camera is left alone, since OnEnable gives it a new stamp anyway.
    if (IsActiveAndEnabled()) activationStamp_ = CameraSystem::Of(GetWorld()).NextActivationStamp();
}

void VirtualCamera::OnEnable() {
    CameraSystem& system = CameraSystem::Of(GetWorld());
    activationStamp_ = system.NextActivationStamp();
    hasPrevious_ = false;
    system.Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* system = GetWorld().GetSystem<CameraSystem>()) system->Remove(*this);
}

Vec3 VirtualCamera::BodyPosition(const Vec3& current, bool damp, float dt) const {
    const Transform* target = follow.Get();
    if (!target || body == BodyMode::None) return current;
    if (body == BodyMode::HardLockToTarget) return target->Position();

    Quat binding = math::Identity();
    // Only the turn about the up axis is taken from the target, so its pitch and roll do not swing
    // the camera around.
    if (transposer.binding == FollowBinding::TargetHeading)
        binding = math::AngleAxis(HeadingDegrees(target->Forward()), math::kUp);
    else if (transposer.binding == FollowBinding::TargetLocal)
        binding = target->Rotation();
    const Vec3 goal = target->Position() + binding * (transposer.followOffset * FollowOffsetScale());
    if (!damp) return goal;
    // This is a difference in world space, so the three damping values act on world axes whatever
    // the binding.
    const Vec3 delta = goal - current;
    return current + Vec3(delta.x * DampFactor(transposer.damping.x, dt), delta.y * DampFactor(transposer.damping.y, dt),
                          delta.z * DampFactor(transposer.damping.z, dt));
}

Quat VirtualCamera::AimRotation(const Vec3& position, const Quat& current, bool damp, float dt) const {
    const Transform* target = lookAt.Get();
    if (!target || aim == AimMode::None) return current;
    const bool composed = aim == AimMode::Composer;
    const Vec3 aimPoint = target->Position() + (composed ? composer.trackedObjectOffset : Vec3(0.f));
    const Vec3 toTarget = aimPoint - position;
    // A target at the camera's own position gives no direction to aim in, so the rotation is kept.
    if (glm::dot(toTarget, toTarget) < math::kEpsilon * math::kEpsilon) return current;

    float heading = HeadingDegrees(toTarget);
    float pitch = PitchDegrees(toTarget);
    if (composed) {
        // Turn away from the target so it lands at (screenX, screenY) instead of the centre.
        const Vec2 screen = CameraSystem::Of(GetWorld()).ScreenSize();
        const float aspect = screen.y > 0.f ? screen.x / screen.y : 1.f;
        const float tanV = std::tan(glm::radians(fieldOfView) * 0.5f);
        // With a 90 degree field of view, a square screen and screenX 0.75, the tangent is 0.5 and
        // the camera turns 26.6 degrees to the left, which puts the target right of centre.
        heading -= glm::degrees(std::atan((composer.screenX - 0.5f) * 2.f * tanV * aspect));
        pitch -= glm::degrees(std::atan((composer.screenY - 0.5f) * 2.f * tanV));
    }
    // HardLookAt skips this step as well as the offsets above, so it points straight at the target
    // every time.
    if (damp && composed) {
        const Vec3 forward = current * math::kForward;
        const float currentHeading = HeadingDegrees(forward);
        const float currentPitch = PitchDegrees(forward);
        // Heading wraps at 180 degrees, so the difference goes through DeltaAngle: from 170 to
        // -170 is a turn of 20, not -340. Pitch does not wrap and can be subtracted directly.
        heading = currentHeading + math::DeltaAngle(currentHeading, heading) * DampFactor(composer.horizontalDamping, dt);
        pitch = currentPitch + (pitch - currentPitch) * DampFactor(composer.verticalDamping, dt);
    }
    // Roll is fixed at 0, so an aimed camera keeps its horizon level.
    return math::FromEuler(Vec3(pitch, heading, 0.f));
}

void VirtualCamera::UpdateState(float dt) {
    Transform& t = GetTransform();
    const bool damp = hasPrevious_ && dt > 0.f;
    Vec3 position = BodyPosition(t.Position(), damp, dt);
    // Confining must come before aiming; otherwise the rotation would be worked out for a place
    // the camera does not end up in.
    if (const auto* confiner = GetComponent<CameraConfiner>(); confiner && confiner->IsActiveAndEnabled())
        position = confiner->Confine(position);
    const Quat rotation = AimRotation(position, t.Rotation(), damp, dt);
    t.SetPositionAndRotation(position, rotation);

    state_.position = position;
    state_.rotation = rotation;
    state_.fieldOfView = fieldOfView;
    // Apply also advances the noise clock, so calling it more than once per update would speed up
    // the shake.
    if (auto* noise = GetComponent<CameraNoise>(); noise && noise->IsActiveAndEnabled()) state_ = noise->Apply(state_, dt);
    hasPrevious_ = true;
}

void VirtualCamera::Fields(Archive& a) {
    a("priority", priority);
    a("follow", follow);
    a("lookAt", lookAt);
    a("fieldOfView", fieldOfView);
    a("minHorizontalFieldOfView", minHorizontalFieldOfView);
    a("body", body);
    a("transposer", transposer);
    a("aim", aim);
    a("composer", composer);
}

} // namespace engine
