#pragma once
// A sphere collider. The radius may change every frame (a growing pick-up range).
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    ShapeSize LocalShape() const override;
    void Fields(Archive& archive) override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
