/*
 * Checks the sizes of the built-in shapes and the joint angles of the character against fixed
 * numbers, without a World or a scene. A table of shapes is compared with its expected bounds axis
 * by axis, and a rotated box with bounds worked out by hand. The pose tests get a CharacterPose
 * from a motion state and a time, or fill one in themselves, and compare its angles. Where the
 * angles alone would not show the outcome, PartPoint carries a mesh point through the pose and the
 * test looks at where it lands.
 */
#include <gtest/gtest.h>

#include "engine/visual/CharacterPose.h"
#include "engine/visual/Shape.h"

using namespace engine;

namespace {

struct BoundsCase {
    Shape shape;
    Vec3 min;
    Vec3 max;
    // Box, Capsule and Plane are held to 1e-6, the shapes built from parts only to 0.05, so their
    // parts may miss the nominal box by that much.
    float tolerance;
};

class ShapeBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(ShapeBoundsTest, MatchesTheDocumentedNaturalSize) {
    const BoundsCase& c = GetParam();
    const Bounds b = ShapeBounds(c.shape);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.Min()[i], c.min[i], c.tolerance) << "axis " << i;
        EXPECT_NEAR(b.Max()[i], c.max[i], c.tolerance) << "axis " << i;
    }
}

// Compound shapes stand on their origin: a stack of them rests on the ground.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeBoundsTest,
                         ::testing::Values(BoundsCase{Shape::Box, Vec3(-0.5f), Vec3(0.5f), 1e-6f},
                                           BoundsCase{Shape::Capsule, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, 1e-6f},
                                           BoundsCase{Shape::Plane, {-0.5f, 0.f, -0.5f}, {0.5f, 0.f, 0.5f}, 1e-6f},
                                           BoundsCase{Shape::Character, {-0.36f, 0.f, -0.2f}, {0.36f, 1.8f, 0.2f}, 0.05f},
                                           BoundsCase{Shape::Truck, {-1.1f, 0.f, -2.4f}, {1.1f, 2.45f, 2.43f}, 0.05f},
                                           BoundsCase{Shape::Machine, {-1.f, 0.f, -1.f}, {1.f, 2.4f, 1.f}, 0.05f}));

TEST(BoundsTest, ARotatedBoxGrowsToHoldItsCorners) {
    const Bounds unit{Vec3(0.f), Vec3(0.5f)};
    // Turned 45 degrees about Y, the half size along X becomes 0.5 * cos 45 + 0.5 * sin 45 =
    // 0.7071; Y keeps its 0.5, and the translation moves only the centre.
    const Bounds turned = unit.Transformed(math::TRS(Vec3(1.f, 0.f, 0.f), math::FromEuler({0.f, 45.f, 0.f}), Vec3(1.f)));
    EXPECT_NEAR(turned.center.x, 1.f, 1e-6f);
    EXPECT_NEAR(turned.extents.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(turned.extents.y, 0.5f, 1e-6f);
}

// Uses the first part that hangs on the joint. If there is none, ADD_FAILURE marks the test as
// failed but does not stop it.
Vec3 PartPoint(const CharacterPose& pose, PartJoint joint, Vec3 meshPoint) {
    for (const ShapePart& part : CompoundParts(Shape::Character))
        if (part.joint == joint) return Vec3(pose.PartMatrix(part) * Vec4(meshPoint, 1.f));
    ADD_FAILURE() << "no such part";
    return {};
}

TEST(CharacterPoseTest, StandingStillIsTheRestPose) {
    const CharacterPose pose = ComputeCharacterPose({}, 0.37f);
    EXPECT_EQ(pose.leftArm, 0.f);
    EXPECT_EQ(pose.rightLeg, 0.f);
    EXPECT_EQ(pose.bob, 0.f);
}

TEST(CharacterPoseTest, WalkingSwingsLegsAgainstEachOtherAndFasterWithSpeed) {
    const CharacterPose slow = ComputeCharacterPose({.walking = true, .speedMultiplier = 1.f}, 0.1f);
    const CharacterPose fast = ComputeCharacterPose({.walking = true, .speedMultiplier = 2.f}, 0.05f);
    EXPECT_GT(std::abs(slow.leftLeg), 10.f);
    EXPECT_FLOAT_EQ(slow.leftLeg, -slow.rightLeg);
    // Each arm swings against the leg on its own side: a leg at 32 degrees puts the arm at -26.
    EXPECT_FLOAT_EQ(slow.leftArm, -slow.leftLeg * 26.f / 32.f);
    EXPECT_NEAR(fast.leftLeg, slow.leftLeg, 1e-4f); // double cadence: half the time, same phase
}

TEST(CharacterPoseTest, CarryingHoldsBothArmsForwardEvenWhileWalking) {
    const CharacterPose pose = ComputeCharacterPose({.walking = true, .carrying = true}, 0.1f);
    EXPECT_GE(pose.leftArm, 70.f);
    EXPECT_EQ(pose.leftArm, pose.rightArm);
    // Forward is +Z: the hands come out in front of the chest.
    EXPECT_GT(PartPoint(pose, PartJoint::RightArm, {0.f, -0.5f, 0.f}).z, 0.4f);
}

TEST(CharacterPoseTest, ASwingRaisesTheToolSlowlyAndStrikesFast) {
    std::vector<float> angles;
    // Twenty even samples span one cycle of 1 / 1.6 = 0.625 s, so index 10 is its halfway point.
    for (int i = 0; i < 20; ++i)
        angles.push_back(ComputeCharacterPose({.swinging = true}, static_cast<float>(i) / 20.f / 1.6f).rightArm);
    const auto top = std::max_element(angles.begin(), angles.end()) - angles.begin();
    EXPECT_GT(angles[static_cast<std::size_t>(top)], 150.f);
    EXPECT_GE(top, 10); // the raise takes most of the cycle
    EXPECT_LT(*std::min_element(angles.begin(), angles.end()), 60.f);
}

TEST(CharacterPoseTest, TheLeanCarriesHeadAndArmsWithTheBody) {
    const CharacterPose rest;
    CharacterPose leaning;
    leaning.bodyPitch = 20.f;
    const auto gap = [](const CharacterPose& p) {
        // From the underside of the head to the top of the body: a lean that turned the body alone
        // would change this distance.
        return glm::length(PartPoint(p, PartJoint::Head, {0.f, -0.5f, 0.f}) - PartPoint(p, PartJoint::Body, {0.f, 0.5f, 0.f}));
    };
    EXPECT_NEAR(gap(leaning), gap(rest), 1e-5f);
    EXPECT_GT(PartPoint(leaning, PartJoint::Head, Vec3(0.f)).z, 0.2f);
    // Legs stay planted.
    EXPECT_NEAR(PartPoint(leaning, PartJoint::LeftLeg, {0.f, -0.5f, 0.f}).z, 0.f, 1e-5f);
}

} // namespace
