/*
 * Lists the floor with the navigation system while it is enabled and supplies its box for each
 * build.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshSurface::OnEnable() { GetWorld().GetOrAddSystem<NavigationSystem>().Add(*this); }

void NavMeshSurface::OnDisable() {
    if (auto* system = GetWorld().GetSystem<NavigationSystem>()) system->Remove(*this);
}

// Building at once also clears the dirty flag, so the next use doesn't build again.
bool NavMeshSurface::Rebuild() { return GetWorld().GetOrAddSystem<NavigationSystem>().Rebuild(); }

void NavMeshSurface::AddTo(NavMeshInput& input) const {
    input.AddWalkableBox(GetTransform().LocalToWorldMatrix(), Center(), Size());
}

} // namespace engine
