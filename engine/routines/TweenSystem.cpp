/*
 * Ties the tweens to a World: they read its clock and wake waiting coroutines through its routine
 * scheduler, and the TweensOf overloads find the world behind a transform or component.
 */
#include "engine/routines/TweenSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"

namespace engine {

TweenSystem::TweenSystem(World& world) : tweens_(world.GetTime()) {
    tweens_.SetScheduler(&RoutinesOf(world).Scheduler());
}

Tweens& TweensOf(World& world) { return world.GetOrAddSystem<TweenSystem>(world).Get(); }

Tweens& TweensOf(const Transform& transform) { return TweensOf(transform.GetGameObject().GetWorld()); }

Tweens& TweensOf(const Component& component) { return TweensOf(component.GetWorld()); }

} // namespace engine
