/*
 * Takes effects from per-type pools, places and plays them, and starts a detached task that gives
 * each one back. The type's name is the pool id in Setup, GetShowVfx and ReleaseAfterDuration, so
 * all three must form it alike.
 */
#include "game/managers/VfxsManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/managers/Vfx.h"

namespace Kestrova {

void VfxsManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<VfxsManager>(this);
}

void VfxsManager::Fields(engine::Archive& a) { a("config", config); }

void VfxsManager::Setup() {
    Mediator* mediator = Mediator::Instance();
    poolingSystem = mediator ? mediator->Get<PoolingSystem>() : nullptr;
    if (!poolingSystem || !config) return;
    for (const auto& [type, prefab] : config->VfxsPrefabs) poolingSystem->CreatePool(EnumToString(type), prefab);
}

void VfxsManager::ShowVfx(VfxType vfxType, const engine::Vec3& position) { GetShowVfx(vfxType, position); }

Vfx* VfxsManager::GetShowVfx(VfxType vfxType, const engine::Vec3& position) {
    if (!poolingSystem) return nullptr;
    Vfx* vfx = poolingSystem->Get<Vfx>(EnumToString(vfxType)); // an unconfigured type logs and shows nothing
    if (!vfx) return nullptr;
    vfx->GetTransform().SetPosition(position);
    engine::ParticleEffect* particles = vfx->ParticleSystem();
    if (particles) particles->Play();
    // An object without a particle effect gets a wait of 0 milliseconds, so it still takes the
    // normal way back to the pool.
    const int milliseconds = engine::ToMilliseconds(particles ? particles->Duration() : 0.0f);
    ReleaseAfterDuration(vfx, vfxType, milliseconds).Forget();
    return vfx;
}

engine::Task<> VfxsManager::ReleaseAfterDuration(engine::Ref<Vfx> vfx, VfxType vfxType, int milliseconds) {
    co_await engine::Delay(milliseconds);
    // The effect or the pooling system may be gone after the wait, so both references are tested
    // again before use.
    Vfx* effect = vfx.Get();
    if (!effect || !poolingSystem) co_return;
    // Switched off before the release, while the effect is still this task's to change.
    effect->GetGameObject().SetActive(false);
    poolingSystem->Release(EnumToString(vfxType), *effect);
}

} // namespace Kestrova
