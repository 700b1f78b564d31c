#pragma once
// Registers the components of resources, zones, characters and the player by name, and
// fills their slots of the start-up sequence.
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

void RegisterCarryTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
