#pragma once
// The component on every particle-effect object. Callers may play or stop it, or tint it
// through its renderer's material. The engine's particle effect is both the system and
// its renderer, so both accessors reach the same component.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/ParticleEffect.h"

namespace Kestrova {

class Vfx : public engine::Component {
public:
    engine::Ref<engine::ParticleEffect> particleSystem;

    engine::ParticleEffect* ParticleSystem() const { return particleSystem.Get(); }
    engine::ParticleEffect* ParticleSystemRenderer() const { return particleSystem.Get(); }

    void Fields(engine::Archive& a) override;
};

} // namespace Kestrova
