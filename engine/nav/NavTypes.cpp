/*
 * Binds the component classes to the names the registry knows them by; NavMeshBox is absent, being
 * only a base with a protected constructor.
 */
#include "engine/nav/NavTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& registry) {
    registry.RegisterComponent<NavMeshSurface>("NavMeshSurface");
    registry.RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
    registry.RegisterComponent<NavMeshAgent>("NavMeshAgent");
}

} // namespace engine
