#pragma once
// Procedural motion of the Character shape: what the animator's state looks like without
// skeletal clips. The state is read from the character's animator (walking, mining swing,
// carrying); the pose turns the shape's joints.
#include "engine/visual/Shape.h"

namespace engine {

struct CharacterMotion {
    bool walking = false;
    float speedMultiplier = 1.f; // walk cadence and swing rate scale with it
    bool swinging = false;       // tool swing (mining)
    bool carrying = false;       // arms held forward under a carried stack

    bool operator==(const CharacterMotion&) const = default;
};

struct CharacterPose {
    float bob = 0.f;          // vertical offset of the whole figure, metres
    float bodyPitch = 0.f;    // forward lean, degrees
    float leftArm = 0.f;      // forward swing of each limb, degrees
    float rightArm = 0.f;
    float leftLeg = 0.f;
    float rightLeg = 0.f;

    // The local matrix of a Character part in this pose: limbs swing about their joints, and
    // the lean turns the whole upper body about the hips.
    Mat4 PartMatrix(const ShapePart& part) const;
};

// The pose at `time` seconds (any running clock; the motion loops).
CharacterPose ComputeCharacterPose(const CharacterMotion& motion, float time);

} // namespace engine
