#pragma once
// A box collider: centre and edge lengths in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);

    ShapeSize LocalShape() const override;
    void Fields(Archive& archive) override;

private:
    Vec3 size_{1.f};
};

} // namespace engine
