/*
 * Lists the obstacle with the navigation system while it is enabled and supplies its box, placed
 * by the current Transform, whenever the mesh is built.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshObstacle::OnEnable() { GetWorld().GetOrAddSystem<NavigationSystem>().Add(*this); }

void NavMeshObstacle::OnDisable() {
    if (auto* system = GetWorld().GetSystem<NavigationSystem>()) system->Remove(*this);
}

void NavMeshObstacle::AddTo(NavMeshInput& input) const {
    input.AddObstacleBox(GetTransform().LocalToWorldMatrix(), Center(), Size());
}

} // namespace engine
