#pragma once
// Focus shots: a move takes distance / FocusSpeed seconds; each queued target is held FocusTime.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class CameraFocusConfig : public ConfigAsset {
public:
    float FocusSpeed = 0.0f; // world units per second
    float FocusTime = 0.0f;  // seconds

    void Fields(engine::Archive& a) override {
        a("FocusSpeed", FocusSpeed);
        a("FocusTime", FocusTime);
    }
    // A focus move divides by the speed: without one no focus shot can run.
    void Validate(std::vector<std::string>& problems) const override { ConfigChecks::Positive(problems, "FocusSpeed", FocusSpeed); }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override { ConfigChecks::NotNegative(leftOut, "FocusTime", FocusTime); }
};

} // namespace Kestrova
