#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The bin and its place in the shop floor's start-up.
void RegisterTrashcanTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
