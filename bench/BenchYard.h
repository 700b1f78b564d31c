#pragma once
// The start of every benchmark yard: the visual, core and carry types registered, and the
// service registry and the pools in the scene.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/visual/VisualTypes.h"
#include "game/CoreGameTypes.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/productions/CarryTypes.h"

inline Kestrova::Mediator& SetUpBenchYard(engine::Scene& scene) {
    engine::RegisterVisualTypes(engine::TypeRegistry::Global());
    Kestrova::RegisterCoreGameTypes(engine::TypeRegistry::Global());
    Kestrova::RegisterCarryTypes(engine::TypeRegistry::Global());
    auto& mediator = scene.CreateObject("Mediator").AddComponent<Kestrova::Mediator>();
    scene.CreateObject("Pools").AddComponent<Kestrova::PoolingSystem>();
    return mediator;
}
