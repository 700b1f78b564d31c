#pragma once
namespace engine {
class TypeRegistry;
// Registers the NavMeshSurface, NavMeshObstacle and NavMeshAgent components.
void RegisterNavTypes(TypeRegistry& registry);
} // namespace engine
