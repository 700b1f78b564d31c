/*
 * Plays the explosion effect, shrinks the stick and destroys its object one second later.
 */
#include "game/mining/entrances/Dynamite.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "engine/visual/ParticleEffect.h"

namespace Kestrova {

engine::Task<> Dynamite::Explosion() {
    if (explosionVfx) explosionVfx->Play();
    if (view) engine::TweensOf(view->GetTransform()).Scale(view->GetTransform(), 0.f, 0.15f);
    // The wait outlasts the 0.15 s shrink and leaves the effect time to play before the object
    // goes.
    co_await engine::Delay(1000);
    GetScene().Destroy(GetGameObject());
}

void Dynamite::Fields(engine::Archive& a) {
    a("view", view);
    a("explosionVfx", explosionVfx);
}

} // namespace Kestrova
