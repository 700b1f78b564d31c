/*
 * Finds the registry lazily: a live cached reference wins, otherwise the current scene is searched
 * and the result cached.
 */
#include "game/core/Mediator.h"

#include "engine/core/World.h"

namespace Kestrova {

engine::Ref<Mediator> Mediator::instance;

Mediator* Mediator::Instance() {
    if (Mediator* cached = instance.Get()) return cached;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    instance = world->GetScene().FindObjectOfType<Mediator>();
    return instance.Get();
}

} // namespace Kestrova
