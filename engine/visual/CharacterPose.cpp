/*
 * Turns a motion state and a clock time into joint angles, then into a matrix for each part of the
 * figure. ComputeCharacterPose layers walking, carrying and swinging in that order, later ones
 * overwriting or adding to earlier ones. PartMatrix then applies the matching limb angle, the lean
 * and the bob. Nothing is stored between calls, so equal inputs give equal poses.
 */
#include "engine/visual/CharacterPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kStepsPerSecond = 1.7f;   // full stride cycles at speed 1
constexpr float kLegSwing = 32.f;
constexpr float kArmSwing = 26.f;
constexpr float kBobHeight = 0.05f;
constexpr float kSwingsPerSecond = 1.6f;
constexpr float kCarryArms = 80.f;        // arms nearly level, forward
constexpr float kHipHeight = 0.8f;        // where the Character shape's legs join the body

// One tool stroke: raise slowly over the head, strike fast down to the front.
float ToolStroke(float phase01) {
    // Phase 0 gives 30 degrees, 0.65 gives 170 and 1 is back at 30, so consecutive strokes join
    // without a jump.
    constexpr float kRaiseShare = 0.65f;
    constexpr float kLow = 30.f;
    constexpr float kHigh = 170.f;
    if (phase01 < kRaiseShare) return kLow + (kHigh - kLow) * (phase01 / kRaiseShare);
    const float t = (phase01 - kRaiseShare) / (1.f - kRaiseShare);
    return kHigh + (kLow - kHigh) * t;
}

} // namespace

Mat4 CharacterPose::PartMatrix(const ShapePart& part) const {
    float limb = 0.f;
    switch (part.joint) {
    case PartJoint::LeftArm: limb = leftArm; break;
    case PartJoint::RightArm: limb = rightArm; break;
    case PartJoint::LeftLeg: limb = leftLeg; break;
    case PartJoint::RightLeg: limb = rightLeg; break;
    case PartJoint::None:
    case PartJoint::Body:
    case PartJoint::Head: break;
    }
    // The qualifier is needed: inside this member the plain name would find the member itself.
    const Mat4 local = engine::PartMatrix(part, limb);
    // Parts with no joint count as upper body and lean too; legs only bob.
    const bool upper = part.joint != PartJoint::LeftLeg && part.joint != PartJoint::RightLeg;
    Mat4 root = glm::translate(Mat4(1.f), Vec3(0.f, bob, 0.f));
    if (upper && bodyPitch != 0.f) {
        const Vec3 hips{0.f, kHipHeight, 0.f};
        // Read right to left: hips to the origin, turn, back again, then the bob.
        root = glm::translate(root, hips) * glm::mat4_cast(math::AngleAxis(bodyPitch, math::kRight)) *
               glm::translate(Mat4(1.f), -hips);
    }
    return root * local;
}

CharacterPose ComputeCharacterPose(const CharacterMotion& motion, float time) {
    CharacterPose pose;
    const float speed = std::max(motion.speedMultiplier, 0.f);
    if (motion.walking) {
        const float phase = time * kStepsPerSecond * speed * 2.f * std::numbers::pi_v<float>;
        const float s = std::sin(phase);
        pose.leftLeg = kLegSwing * s;
        pose.rightLeg = -kLegSwing * s;
        pose.leftArm = -kArmSwing * s;
        pose.rightArm = kArmSwing * s;
        // Peaks twice per stride, when the legs pass each other, and is zero at full swing.
        pose.bob = kBobHeight * std::abs(std::cos(phase));
        pose.bodyPitch = 4.f;
    }
    // Must follow the walk, whose arm swing it replaces.
    if (motion.carrying) {
        pose.leftArm = kCarryArms;
        pose.rightArm = kCarryArms;
    }
    if (motion.swinging) {
        // The floor of 0.1 keeps the tool moving even at speed 0, at 0.16 strokes per second.
        const float cycle = time * kSwingsPerSecond * std::max(speed, 0.1f);
        pose.rightArm = ToolStroke(cycle - std::floor(cycle));
        // Adds to the walking lean, 4 + 8 = 12 degrees; the left arm keeps its walking or carrying
        // angle.
        pose.bodyPitch += 8.f;
    }
    return pose;
}

} // namespace engine
