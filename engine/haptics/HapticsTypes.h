#pragma once
namespace engine {
class TypeRegistry;
// Registers the HapticPresets asset type.
void RegisterHapticsTypes(TypeRegistry& registry);
} // namespace engine
