#pragma once
// Vector and rotation helpers with their usual game-engine meaning.
// Conventions: Y is up, an object's forward is its local +Z, right is +X.
// Euler angles are in degrees and applied in Z, X, Y order (roll, pitch, yaw), so
// FromEuler({0, 90, 0}) turns forward (+Z) to +X.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline const Vec3 kForward{0.f, 0.f, 1.f};
inline const Vec3 kUp{0.f, 1.f, 0.f};
inline const Vec3 kRight{1.f, 0.f, 0.f};

inline Quat Identity() { return Quat(1.f, 0.f, 0.f, 0.f); }

float Clamp01(float t);
float Lerp(float a, float b, float t);           // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value); // clamped; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);    // shortest difference in degrees, in (-180, 180]
bool Approximately(float a, float b);

Vec3 Lerp(const Vec3& a, const Vec3& b, float t); // t clamped
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 Normalized(const Vec3& v);                   // zero stays zero
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
float Angle(const Vec3& from, const Vec3& to);    // unsigned, degrees; 0 when either is zero
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
float Distance(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& axis);
Quat FromEuler(const Vec3& degrees);
Vec3 ToEuler(const Quat& q);                      // each angle in [0, 360)
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives `fallback` (callers pass the current rotation to keep it).
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp, const Quat& fallback = Identity());
Quat Slerp(const Quat& a, const Quat& b, float t); // t clamped, shortest path
Quat Nlerp(const Quat& a, const Quat& b, float t); // normalised lerp, t clamped, shortest path
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);        // degrees between two rotations
Quat FromToRotation(const Vec3& from, const Vec3& to);

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

} // namespace math
} // namespace engine
