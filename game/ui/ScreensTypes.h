#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The screens, their manager and canvases, and the controls they hold; fills the
// start-up step that opens the game screen.
void RegisterScreensTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
