#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The tutorial manager, its indicators and the step kinds of this folder; fills the
// tutorial's start-up step.
void RegisterTutorialTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
