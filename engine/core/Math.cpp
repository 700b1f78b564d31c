/*
 * Scalar, vector and quaternion helpers that take and return angles in degrees, converting to
 * radians only around the trigonometric calls. Degenerate input such as a zero-length vector gets
 * a defined result instead of a division by zero. Quaternion blends first choose the nearer of two
 * equivalent signs and normalize what they return. The functions share no mutable state.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::math {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;

// q and -q are the same rotation; flipping b when the dot product is negative makes a blend take
// the shorter arc.
Quat Shortest(const Quat& a, const Quat& b) { return glm::dot(a, b) < 0.f ? -b : b; }
} // namespace

float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Reversed ranges work too: a=20, b=10, value=15 gives -5 / -10 = 0.5.
float InverseLerp(float a, float b, float value) { return a == b ? 0.f : Clamp01((value - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot. A negative maxDelta fails this test and
    // moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Floor wraps negatives upwards: t=-30 with length 360 gives -30 + 360 = 330. The clamp absorbs
// rounding, and length must be positive.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }

float DeltaAngle(float current, float target) {
    // The result lies in (-180, 180]. From 350 to 10, the difference -340 wraps to 20; from 10 to
    // 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

bool Approximately(float a, float b) {
    // The tolerance is relative for large values but never below 8e-6, so numbers near zero can
    // still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.f);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative, where the division below would otherwise
    // be 0 / 0.
    if (distance <= maxDistance || distance == 0.f) return target;
    return current + delta / distance * maxDistance;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength && len > 0.f ? v * (maxLength / len) : v;
}

Vec3 Normalized(const Vec3& v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec3(0.f);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) {
    const float sq = glm::dot(n, n);
    // Dividing by the squared length means n need not be a unit vector: v=(3,4,0), n=(0,2,0)
    // removes n * (8/4) and leaves (3,0,0).
    return sq < kEpsilon * kEpsilon ? v : v - n * (glm::dot(v, n) / sq);
}

float Angle(const Vec3& from, const Vec3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine just past 1, for which acos would return NaN.
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Turning from +X to +Y about +Z gives +90, and about -Z gives -90. A zero dot product counts
    // as positive.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.f ? -1.f : 1.f;
    return unsignedAngle * sign;
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quat FromEuler(const Vec3& d) {
    // Applied Z first, then X, then Y (all about world axes).
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

Vec3 ToEuler(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Inverse of Y * X * Z: read from the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX);
    float y, z;
    // Beyond roughly 89.2 degrees of pitch either way, both atan2 arguments get too close to zero
    // to separate yaw from roll.
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    auto wrap = [](float radians) {
        float deg = radians * kRadToDeg;
        deg = std::fmod(deg, 360.f);
        if (deg < 0.f) deg += 360.f;
        // fmod keeps the sign, so -90 becomes 270 above. A tiny negative angle would land just
        // under 360, and this snaps it to 0.
        if (deg >= 360.f - 1e-4f) deg = 0.f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up, const Quat& fallback) {
    if (glm::dot(forward, forward) < kEpsilon * kEpsilon) return fallback;
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < kEpsilon * kEpsilon) {
        // Looking straight along `up`: any perpendicular right axis will do.
        r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    // The given up need not be perpendicular to forward, so the real up axis is rebuilt from the
    // other two.
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, Shortest(a, b), Clamp01(t))); }

Quat Nlerp(const Quat& a, const Quat& b, float t) {
    const Quat bb = Shortest(a, b);
    const float s = Clamp01(t);
    // Blending components and renormalizing follows the same arc as Slerp, but not at constant
    // angular speed.
    return glm::normalize(Quat(a.w + (bb.w - a.w) * s, a.x + (bb.x - a.x) * s, a.y + (bb.y - a.y) * s, a.z + (bb.z - a.z) * s));
}

float Angle(const Quat& a, const Quat& b) {
    // The absolute value treats q and -q as equal, which keeps the angle within 0 to 180.
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    // Rotations less than about 0.16 degrees apart count as identical, so RotateTowards snaps to
    // its target there.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // With 90 degrees to go and maxDegrees 30, this blends by 1/3. A negative step is clamped to 0
    // by Slerp.
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 f = Normalized(from), t = Normalized(to);
    if (glm::dot(f, f) == 0.f || glm::dot(t, t) == 0.f) return Identity();
    return glm::rotation(f, t);
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals rotation * scale, so points are scaled first, then
    // rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.f);
    return m;
}

} // namespace engine::math
