#pragma once
// Timings of the cashbox's packing animation (held by the cashbox; not read by it).
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ServiceAnimationConfig : public engine::Asset {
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
    void Validate(std::vector<std::string>& problems) const override {
        ConfigChecks::NotNegative(problems, "BoxScaleTime", BoxScaleTime);
        ConfigChecks::NotNegative(problems, "BoxOpenTime", BoxOpenTime);
        ConfigChecks::NotNegative(problems, "ProductAttachTime", ProductAttachTime);
        ConfigChecks::NotNegative(problems, "BoxCloseTime", BoxCloseTime);
        ConfigChecks::NotNegative(problems, "BoxAttachTime", BoxAttachTime);
    }
};

} // namespace Kestrova
