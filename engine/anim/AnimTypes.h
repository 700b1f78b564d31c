#pragma once
namespace engine {
class TypeRegistry;
// Registers the Animator component and the AnimatorController and
// AnimatorOverrideController asset types.
void RegisterAnimTypes(TypeRegistry& registry);
} // namespace engine
