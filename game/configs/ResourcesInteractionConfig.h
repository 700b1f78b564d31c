#pragma once
// Item transfers between holders: flight time, the base pause, and the flight's shape
// toward a moving target.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "engine/routines/Curve.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ResourcesInteractionConfig : public ConfigAsset {
public:
    float ResourceJumpTime = 0.0f;     // seconds per flight
    float InteractionsCooldown = 0.0f; // seconds; the gaps between items derive from it
    engine::Curve Curve;

    void Fields(engine::Archive& a) override {
        a("ResourceJumpTime", ResourceJumpTime);
        a("InteractionsCooldown", InteractionsCooldown);
        a("Curve", Curve);
    }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::NotNegative(leftOut, "ResourceJumpTime", ResourceJumpTime);
        ConfigChecks::NotNegative(leftOut, "InteractionsCooldown", InteractionsCooldown);
    }
};

} // namespace Kestrova
