#pragma once
// Registers the core game components and configuration assets by name, so scene files,
// templates and content can create them.
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

void RegisterCoreGameTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
