#pragma once
// The simple shapes the game is drawn with. Primitives have a natural size of one unit and
// are centred on their origin (the plane lies in the XZ plane); compound shapes are built
// from primitives and stand on their origin, facing +Z.
//
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 1 (axis along Y)
//   Capsule   diameter 1, height 2 (axis along Y)
//   Cone      base diameter 1 at y = -0.5, tip at y = +0.5
//   Plane     1 x 1, facing +Y
//   Character about 0.62 x 1.8 x 0.4 (feet at the origin)
//   Truck     about 2.2 x 2.5 x 5 (wheels on the ground)
//   Machine   about 2 x 2.4 x 2
#include <span>

#include "engine/core/Math.h"
#include "engine/visual/Bounds.h"

namespace engine {

enum class Shape { Box, Sphere, Cylinder, Capsule, Cone, Plane, Character, Truck, Machine };

inline constexpr int kPrimitiveShapeCount = 6; // Box .. Plane

inline bool IsCompound(Shape shape) { return static_cast<int>(shape) >= kPrimitiveShapeCount; }

// Which joint of a compound shape a part hangs on; procedural motion turns these.
enum class PartJoint { None, Body, Head, LeftArm, RightArm, LeftLeg, RightLeg };

// How a part's colour follows the renderer's material colour.
enum class PartTint {
    Main,   // the material colour (and its texture)
    Dark,   // a darker shade of it
    Light,  // a lighter shade of it
    Skin,
    Rubber,
    Glass,
    Metal,
};

struct ShapePart {
    Shape primitive;
    Vec3 pivot;          // joint position in the shape's space
    Vec3 offset;         // part centre relative to the pivot, before the joint turns
    Vec3 size;           // scale of the primitive
    Vec3 eulerDegrees;   // fixed rotation of the primitive about its own centre
    PartJoint joint = PartJoint::None;
    PartTint tint = PartTint::Main;
};

// The parts of a compound shape (empty for primitives).
std::span<const ShapePart> CompoundParts(Shape shape);

// Local matrix of a part in the shape's space, with the joint turned by `jointPitchDegrees`
// about X (positive swings the part forward, towards +Z).
Mat4 PartMatrix(const ShapePart& part, float jointPitchDegrees = 0.f);

// The bounds of a shape's mesh at its natural size, in the rest pose.
Bounds ShapeBounds(Shape shape);

} // namespace engine
