#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The grinder's components, its start-up step and its place in the mines controller.
void RegisterGrinderTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
