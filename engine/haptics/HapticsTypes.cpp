/*
 * Ties the name "HapticPresets" to its class, so that TypeRegistry::CreateAsset can build one.
 */
#include "engine/haptics/HapticsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/haptics/HapticPresets.h"

namespace engine {

void RegisterHapticsTypes(TypeRegistry& registry) { registry.RegisterAsset<HapticPresets>("HapticPresets"); }

} // namespace engine
