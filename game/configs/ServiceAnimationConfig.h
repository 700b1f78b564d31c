/*
 * Holds five separate durations for the packing animation, reads them from the asset under their
 * own names and turns unusable ones into 0.
 */
#pragma once
// Timings of the cashbox's packing animation (held by the cashbox; not read by it).
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ServiceAnimationConfig : public ConfigAsset {
public:
    float BoxScaleTime = 0.0f;
    float BoxOpenTime = 0.0f;
    float ProductAttachTime = 0.0f;
    float BoxCloseTime = 0.0f;
    float BoxAttachTime = 0.0f;

    void Fields(engine::Archive& a) override {
        a("BoxScaleTime", BoxScaleTime);
        a("BoxOpenTime", BoxOpenTime);
        a("ProductAttachTime", ProductAttachTime);
        a("BoxCloseTime", BoxCloseTime);
        a("BoxAttachTime", BoxAttachTime);
    }

protected:
    // The durations are checked one by one, so a bad one does not affect the rest: a BoxOpenTime
    // of -0.5 is reported and becomes 0 while BoxCloseTime keeps its value. Not-a-number is
    // treated the same way.
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::NotNegative(leftOut, "BoxScaleTime", BoxScaleTime);
        ConfigChecks::NotNegative(leftOut, "BoxOpenTime", BoxOpenTime);
        ConfigChecks::NotNegative(leftOut, "ProductAttachTime", ProductAttachTime);
        ConfigChecks::NotNegative(leftOut, "BoxCloseTime", BoxCloseTime);
        ConfigChecks::NotNegative(leftOut, "BoxAttachTime", BoxAttachTime);
    }
};

} // namespace Kestrova
