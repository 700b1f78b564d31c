#pragma once
// A box (centre and size in the object's space) cut out of the navigation mesh with the
// agents' radius around it. Enabling or disabling it, or changing its box, rebuilds the
// mesh before the next navigation use; after moving it, call NavigationSystem::MarkDirty.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshInput;

class NavMeshObstacle : public Component {
public:
    void Fields(Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    const Vec3& Center() const { return center_; }
    const Vec3& Size() const { return size_; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

    void AddTo(NavMeshInput& input) const;

private:
    Vec3 center_{0.f};
    Vec3 size_{1.f};
};

} // namespace engine
