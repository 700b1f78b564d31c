#pragma once
// Makes the physics components known by name to scene and template files.
namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace engine
