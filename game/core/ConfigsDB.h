#pragma once
// A registered holder of one shared curve (kept for content that may want it; no code
// reads it yet).
#include "engine/core/Component.h"
#include "engine/routines/Curve.h"

namespace Kestrova {

class ConfigsDB : public engine::Component {
public:
    void Awake() override;
    void Fields(engine::Archive& a) override;

    const engine::Curve& ScaleCurve() const { return scaleCurve; }

private:
    engine::Curve scaleCurve;
};

} // namespace Kestrova
