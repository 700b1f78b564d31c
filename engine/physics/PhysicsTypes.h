#pragma once
// Plain values shared by the physics world and the physics components.
#include <compare>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Handles into a PhysicsWorld. Ids are handed out in creation order and never reused, so
// sorting by id gives the same order on every run.
struct ColliderId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const ColliderId&) const = default;
};

struct BodyId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const BodyId&) const = default;
};

struct Pose {
    Vec3 position{0.f};
    Quat rotation = math::Identity();
    bool operator==(const Pose&) const = default;
};

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world units, already scaled by its object. The centre offset is
// part of the collider's pose, not of the shape.
struct ShapeSize {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1.f};       // box: full edge lengths
    float radius = 0.5f;  // sphere, capsule
    float height = 2.f;   // capsule: end to end, caps included
    int direction = 1;    // capsule axis: 0 = X, 1 = Y, 2 = Z
    bool operator==(const ShapeSize&) const = default;
};

enum class BodyKind { Dynamic, Kinematic };

enum class ForceMode {
    Force,          // mass * distance / time², spread over the next step
    Acceleration,   // like Force, ignoring mass
    Impulse,        // mass * distance / time, at once
    VelocityChange, // like Impulse, ignoring mass
};

// Axes along which a body may not move or turn.
struct BodyConstraints {
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

    static BodyConstraints FreezeRotation() {
        BodyConstraints c;
        c.freezeRotationX = c.freezeRotationY = c.freezeRotationZ = true;
        return c;
    }
    bool operator==(const BodyConstraints&) const = default;

    template <class Archive>
    void Fields(Archive& a) {
        a("freezePositionX", freezePositionX);
        a("freezePositionY", freezePositionY);
        a("freezePositionZ", freezePositionZ);
        a("freezeRotationX", freezeRotationX);
        a("freezeRotationY", freezeRotationY);
        a("freezeRotationZ", freezeRotationZ);
    }
};

// Layer masks: bit i stands for layer i (0..31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
inline constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

enum class TriggerHits { Ignore, Collide }; // whether a query reports trigger colliders

} // namespace engine
