#pragma once
// Item transfers between holders: flight time, the base pause, and the flight's shape
// toward a moving target.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/routines/Curve.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ResourcesInteractionConfig : public engine::Asset {
public:
    float ResourceJumpTime = 0.0f;     // seconds per flight
    float InteractionsCooldown = 0.0f; // seconds; the gaps between items derive from it
    engine::Curve Curve;

    void Fields(engine::Archive& a) override {
        a("ResourceJumpTime", ResourceJumpTime);
        a("InteractionsCooldown", InteractionsCooldown);
        a("Curve", Curve);
    }
    void Validate(std::vector<std::string>& problems) const override {
        ConfigChecks::NotNegative(problems, "ResourceJumpTime", ResourceJumpTime);
        ConfigChecks::NotNegative(problems, "InteractionsCooldown", InteractionsCooldown);
    }
};

} // namespace Kestrova
