#pragma once
// A box (centre and size in the object's space) cut out of the navigation mesh with the
// agents' radius around it. Enabling or disabling it, or changing its box, rebuilds the
// mesh before the next navigation use; after moving it, call NavigationSystem::MarkDirty.
#include "engine/nav/NavMeshBox.h"

namespace engine {

class NavMeshInput;

class NavMeshObstacle : public NavMeshBox {
public:
    NavMeshObstacle() : NavMeshBox(Vec3(1.f)) {}

    void OnEnable() override;
    void OnDisable() override;

    void AddTo(NavMeshInput& input) const;
};

} // namespace engine
