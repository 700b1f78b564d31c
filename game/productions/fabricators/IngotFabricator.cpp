/*
 * Smelts one resource per run as a coroutine: the input goes back to the resources manager, the
 * machine runs for its working time, and a product of the same type is returned. The lights start
 * at zero scale, so that a run can grow them at its start and shrink them at its end.
 */
#include "game/productions/fabricators/IngotFabricator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "engine/visual/ParticleEffect.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"

namespace Kestrova {

void IngotFabricator::Setup() {
    Fabricator::Setup();
    for (const engine::Ref<engine::GameObject>& light : lightObjects)
        if (engine::GameObject* object = light.Get()) object->GetTransform().SetLocalScale(engine::Vec3(0.f));
}

void IngotFabricator::ScaleLights(float to) {
    for (const engine::Ref<engine::GameObject>& light : lightObjects) {
        engine::GameObject* object = light.Get();
        if (!object) continue;
        engine::Transform& transform = object->GetTransform();
        engine::TweensOf(transform).Scale(transform, to, kLightsTime);
    }
}

engine::Task<Resource*> IngotFabricator::Working(Resource& resource) {
    ScaleLights(1.f);
    // Read before the resource is handed back, because the type is needed again after the wait,
    // when the resource may already serve elsewhere.
    const ResourceType type = resource.GetResourceType();
    if (resourcesManager) resourcesManager->ReturnResource(resource);
    engine::Animator* machine = animator.Get();
    if (machine) machine->SetBool(IsWorking, true);
    Play(workingAudioSource);
    if (engine::ParticleEffect* flames = workingVfx.Get()) flames->Play();
    co_await engine::Delay(WorkingMilliseconds());
    // The parts are fetched from their Refs again here, since one may have gone during the wait.
    if (engine::ParticleEffect* flames = workingVfx.Get()) flames->Stop();
    Stop(workingAudioSource);
    if (engine::Animator* still = animator.Get()) still->SetBool(IsWorking, false);
    ScaleLights(0.f);
    co_return PrepareProduct(type);
}

void IngotFabricator::Fields(engine::Archive& a) {
    Fabricator::Fields(a);
    a("lightObjects", lightObjects);
    a("workingVfx", workingVfx);
}

} // namespace Kestrova
