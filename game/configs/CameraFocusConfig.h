#pragma once
// Focus shots: a move takes distance / FocusSpeed seconds; each queued target is held FocusTime.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class CameraFocusConfig : public engine::Asset {
public:
    float FocusSpeed = 0.0f; // world units per second
    float FocusTime = 0.0f;  // seconds

    void Fields(engine::Archive& a) override {
        a("FocusSpeed", FocusSpeed);
        a("FocusTime", FocusTime);
    }
    void Validate(std::vector<std::string>& problems) const override {
        ConfigChecks::Positive(problems, "FocusSpeed", FocusSpeed); // a move divides by it
        ConfigChecks::NotNegative(problems, "FocusTime", FocusTime);
    }
};

} // namespace Kestrova
