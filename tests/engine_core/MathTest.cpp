/*
 * Checks the math helpers and the seeded random generator against results worked out by hand.
 * Rotations are tested by turning the axis constants and comparing the vectors through ExpectVec,
 * whose tolerance absorbs floating point rounding. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {
void ExpectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Math, EulerFollowsYUpAndForwardZ) {
    // A yaw of 90 turns forward onto +X, a pitch of 90 tips it down to -Y, and a roll of 90 lifts
    // right to +Y. Together they pin the sign of all three axes.
    ExpectVec(math::FromEuler({0, 90, 0}) * math::kForward, {1, 0, 0});
    ExpectVec(math::FromEuler({90, 0, 0}) * math::kForward, {0, -1, 0});
    ExpectVec(math::FromEuler({0, 0, 90}) * math::kRight, {0, 1, 0});
    // Round trip of a rotation in Z, X, Y order.
    const Vec3 euler{30, 45, 60};
    ExpectVec(math::ToEuler(math::FromEuler(euler)), euler, 1e-2f);
    // -90 comes back as 270, so a caller comparing angles has to allow for the wrap.
    ExpectVec(math::ToEuler(math::FromEuler({0, -90, 0})), {0, 270, 0}, 1e-2f);
}

TEST(Math, LookRotationKeepsCurrentForZeroDirection) {
    const Quat current = math::FromEuler({0, 30, 0});
    // A zero vector has no direction to look along, so the third argument is what comes back.
    const Quat kept = math::LookRotation(Vec3(0.f), math::kUp, current);
    EXPECT_NEAR(math::Angle(kept, current), 0.f, 1e-3f);
    ExpectVec(math::LookRotation({1, 0, 0}) * math::kForward, {1, 0, 0});
    ExpectVec(math::LookRotation({0, 0, -1}) * math::kUp, {0, 1, 0});
}

TEST(Math, TowardsAndInterpolation) {
    EXPECT_FLOAT_EQ(math::MoveTowards(0.f, 10.f, 3.f), 3.f);
    // The step of 3 is longer than the distance of 2, so the result stops at the target.
    EXPECT_FLOAT_EQ(math::MoveTowards(0.f, 2.f, 3.f), 2.f);
    ExpectVec(math::MoveTowards({0, 0, 0}, {10, 0, 0}, 4.f), {4, 0, 0});
    ExpectVec(math::Lerp(Vec3(0.f), Vec3(10.f), 2.f), Vec3(10.f)); // clamped
    const Quat a = math::Identity(), b = math::FromEuler({0, 90, 0});
    EXPECT_NEAR(math::Angle(math::RotateTowards(a, b, 30.f), a), 30.f, 1e-2f);
    EXPECT_NEAR(math::Angle(math::RotateTowards(a, b, 200.f), b), 0.f, 1e-2f);
    EXPECT_NEAR(math::Angle(math::Slerp(a, b, 0.5f), a), 45.f, 1e-2f);
    EXPECT_NEAR(math::Angle(math::Nlerp(a, b, 1.f), b), 0.f, 1e-2f);
}

TEST(Math, Angles) {
    EXPECT_NEAR(math::Angle(Vec3{1, 0, 0}, Vec3{0, 0, 1}), 90.f, 1e-4f);
    EXPECT_NEAR(math::SignedAngle({0, 0, 1}, {1, 0, 0}, math::kUp), 90.f, 1e-4f);
    EXPECT_NEAR(math::SignedAngle({1, 0, 0}, {0, 0, 1}, math::kUp), -90.f, 1e-4f);
    EXPECT_EQ(math::Angle(Vec3(0.f), Vec3{1, 0, 0}), 0.f);
    // The plain difference is 10 - 350 = -340; the short way round adds 360 and gives 20.
    EXPECT_FLOAT_EQ(math::DeltaAngle(350.f, 10.f), 20.f);
}

TEST(Random, SeededAndInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 6);
        // The integer range excludes its upper end (3, 4 or 5), while the float check below
        // accepts both ends.
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        const float f = r.Range(-1.f, 2.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 2.f);
        ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.f);
        ASSERT_NEAR(glm::length(r.Rotation()), 1.f, 1e-4f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(r.Range(5, 5), 5); // empty range
}
