#pragma once
// The small interface components placed on screens and world canvases, and the debug cheats.
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

void RegisterControlsTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
