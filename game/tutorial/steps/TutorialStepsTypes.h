#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

// The step kinds of the yard's tutorial (beside the mining and truck steps).
void RegisterTutorialStepsTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
