#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The lift, the mine exit, the mode switch and the global light; the switch's start-up step
// and the zone dispatch that starts the ways down and up.
void RegisterTransitionTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
