#pragma once
// A capsule collider: radius, height from end to end (caps included) and the local axis
// it stands along (0 = X, 1 = Y, 2 = Z).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

    ShapeSize LocalShape() const override;
    void Fields(Archive& archive) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

} // namespace engine
