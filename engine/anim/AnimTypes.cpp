/*
 * Ties the three animation classes to the string names under which the registry knows them, one as
 * a component and two as assets.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Animator>("Animator");
    registry.RegisterAsset<AnimatorController>("AnimatorController");
    registry.RegisterAsset<AnimatorOverrideController>("AnimatorOverrideController");
}

} // namespace engine
