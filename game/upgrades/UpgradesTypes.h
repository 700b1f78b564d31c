#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The upgrade registry, the upgrade screens and their cards; fills the registry's start-up
// step, the shop controller's upgrade counts and the screens the upgrade stands open.
void RegisterUpgradesTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
