/*
 * Builds the compound shapes from constant tables of scaled primitives and works out where their
 * parts lie. CompoundParts picks a table, PartMatrix turns one row of it into a matrix, and
 * ShapeBounds uses both to measure a whole shape. No pose is stored here: a joint's angle comes in
 * as an argument, and bounds are taken with the joints at zero.
 */
#include "engine/visual/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

using P = PartJoint;
using T = PartTint;
const Vec3 kNoTurn{0.f};

// A figure with a shirt in the material colour; limbs hang from hips and shoulders.
const ShapePart kCharacter[] = {
    {Shape::Box, {-0.11f, 0.8f, 0.f}, {0.f, -0.4f, 0.f}, {0.17f, 0.8f, 0.2f}, kNoTurn, P::LeftLeg, T::Dark},
    {Shape::Box, {0.11f, 0.8f, 0.f}, {0.f, -0.4f, 0.f}, {0.17f, 0.8f, 0.2f}, kNoTurn, P::RightLeg, T::Dark},
    {Shape::Box, {0.f, 0.78f, 0.f}, {0.f, 0.33f, 0.f}, {0.44f, 0.66f, 0.28f}, kNoTurn, P::Body, T::Main},
    {Shape::Sphere, {0.f, 1.44f, 0.f}, {0.f, 0.18f, 0.f}, {0.36f, 0.36f, 0.36f}, kNoTurn, P::Head, T::Skin},
    {Shape::Box, {0.f, 1.44f, 0.f}, {0.f, 0.22f, 0.15f}, {0.22f, 0.06f, 0.06f}, kNoTurn, P::Head, T::Dark},
    {Shape::Box, {-0.29f, 1.38f, 0.f}, {0.f, -0.29f, 0.f}, {0.13f, 0.6f, 0.14f}, kNoTurn, P::LeftArm, T::Light},
    {Shape::Box, {0.29f, 1.38f, 0.f}, {0.f, -0.29f, 0.f}, {0.13f, 0.6f, 0.14f}, kNoTurn, P::RightArm, T::Light},
};

// A lorry facing +Z: cab in the material colour, a lighter cargo box behind it.
const Vec3 kWheelTurn{0.f, 0.f, 90.f};
// kWheelTurn lays a cylinder's Y axis along X, so size 0.9 x 0.35 x 0.9 gives a wheel 0.9 across
// and 0.35 wide. Its centre at y = 0.45 is one radius up, which rests it on the ground. The pivots
// are zero, so the offsets are plain positions in the shape's space.
const ShapePart kTruck[] = {
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 0.7f, 0.f}, {2.f, 0.3f, 4.8f}, kNoTurn, P::None, T::Metal},
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 1.5f, 1.65f}, {2.f, 1.3f, 1.5f}, kNoTurn, P::None, T::Main},
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 1.8f, 2.41f}, {1.7f, 0.5f, 0.04f}, kNoTurn, P::None, T::Glass},
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 1.65f, -0.8f}, {2.2f, 1.6f, 3.2f}, kNoTurn, P::None, T::Light},
    {Shape::Cylinder, {0.f, 0.f, 0.f}, {-0.95f, 0.45f, 1.6f}, {0.9f, 0.35f, 0.9f}, kWheelTurn, P::None, T::Rubber},
    {Shape::Cylinder, {0.f, 0.f, 0.f}, {0.95f, 0.45f, 1.6f}, {0.9f, 0.35f, 0.9f}, kWheelTurn, P::None, T::Rubber},
    {Shape::Cylinder, {0.f, 0.f, 0.f}, {-0.95f, 0.45f, -1.5f}, {0.9f, 0.35f, 0.9f}, kWheelTurn, P::None, T::Rubber},
    {Shape::Cylinder, {0.f, 0.f, 0.f}, {0.95f, 0.45f, -1.5f}, {0.9f, 0.35f, 0.9f}, kWheelTurn, P::None, T::Rubber},
};

// A works machine: plinth, body in the material colour, funnel on top and a chimney.
const ShapePart kMachine[] = {
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 0.2f, 0.f}, {2.f, 0.4f, 2.f}, kNoTurn, P::None, T::Dark},
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.6f, 1.2f, 1.6f}, kNoTurn, P::None, T::Main},
    {Shape::Box, {0.f, 0.f, 0.f}, {0.f, 1.1f, 0.81f}, {0.9f, 0.5f, 0.04f}, kNoTurn, P::None, T::Glass},
    {Shape::Cone, {0.f, 0.f, 0.f}, {0.f, 1.9f, 0.f}, {1.4f, 0.6f, 1.4f}, {180.f, 0.f, 0.f}, P::None, T::Metal},
    {Shape::Cylinder, {0.f, 0.f, 0.f}, {0.5f, 2.f, -0.5f}, {0.3f, 0.8f, 0.3f}, kNoTurn, P::None, T::Dark},
};

} // namespace

// The span views a constant array that lives as long as the program. A new compound shape needs a
// case here, because ShapeBounds calls front() on the result and so relies on at least one part.
std::span<const ShapePart> CompoundParts(Shape shape) {
    switch (shape) {
    case Shape::Character: return kCharacter;
    case Shape::Truck: return kTruck;
    case Shape::Machine: return kMachine;
    default: return {};
    }
}

// A vertex is scaled, given its fixed turn, moved by the offset, swung by the joint and then moved
// to the pivot, so a limb swings about its joint and not its own centre. With a pitch of 90 the
// left leg's centre, 0.4 below its pivot, ends 0.4 in front of it, at (-0.11, 0.8, 0.4).
Mat4 PartMatrix(const ShapePart& part, float jointPitchDegrees) {
    // Forward (+Z) swing of a hanging limb is a negative turn about +X.
    Mat4 m = glm::translate(Mat4(1.f), part.pivot);
    if (jointPitchDegrees != 0.f) m = m * glm::mat4_cast(math::AngleAxis(-jointPitchDegrees, math::kRight));
    m = glm::translate(m, part.offset);
    if (part.eulerDegrees != Vec3(0.f)) m = m * glm::mat4_cast(math::FromEuler(part.eulerDegrees));
    // Scale is the last factor, so sizes are measured along the primitive's own axes, before the
    // turns.
    return glm::scale(m, part.size);
}

// The two values are centre and half size, so the capsule's 1 in y means a height of 2. A compound
// shape recurses one level, as its table rows use primitives only. For the character, y runs from
// 0 at the feet to 1.44 + 0.18 + 0.18 = 1.8 at the top of the head.
Bounds ShapeBounds(Shape shape) {
    switch (shape) {
    case Shape::Box:
    case Shape::Sphere:
    case Shape::Cylinder:
    case Shape::Cone: return {Vec3(0.f), Vec3(0.5f)};
    case Shape::Capsule: return {Vec3(0.f), Vec3(0.5f, 1.f, 0.5f)};
    case Shape::Plane: return {Vec3(0.f), Vec3(0.5f, 0.f, 0.5f)};
    default: break;
    }
    const auto parts = CompoundParts(shape);
    // Starting from the first part means that the result covers the parts and nothing else.
    Bounds bounds = ShapeBounds(parts.front().primitive).Transformed(PartMatrix(parts.front()));
    for (const ShapePart& part : parts.subspan(1)) bounds.Encapsulate(ShapeBounds(part.primitive).Transformed(PartMatrix(part)));
    return bounds;
}

} // namespace engine
