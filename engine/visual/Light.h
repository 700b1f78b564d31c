#pragma once
// A light of the scene. It shines while the component is enabled and its object is active,
// so switching a light off is switching its object off (the yard's sun in the mine) or
// disabling the component. A directional light shines along its object's forward (+Z);
// a spot light from its position along forward, within its cone and range.
// Serialised fields: "type" ("Directional" or "Spot"), "color", "intensity", "range",
// "spotAngle" (full cone, degrees).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/visual/VisualFields.h"

namespace engine {

class Light : public Component {
public:
    Light() = default;
    explicit Light(LightType type) : type(type) {}

    void Fields(Archive& archive) override;

    bool IsOn() const { return IsActiveAndEnabled(); }

    LightType type = LightType::Directional;
    Vec3 color{1.f, 0.97f, 0.9f};
    float intensity = 0.85f;
    float range = 8.f;
    float spotAngle = 50.f;
};

} // namespace engine
