/*
 * Runs a ParticleSimulation from component events: enabling may start it, each update advances it
 * at the object's current matrix, and disabling stops it and drops its particles. Fields works
 * directly on the simulation's own settings, so no second copy needs syncing.
 */
#include "engine/visual/ParticleEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/visual/VisualFields.h"

namespace engine {
void ParticleBurst::Fields(Archive& a) {
    a("time", time);
    a("count", count);
}

void ParticleEffect::Fields(Archive& a) {
    ParticleSettings& s = simulation_.settings;
    a("duration", s.duration);
    a("looping", s.looping);
    a("playOnAwake", playOnAwake_);
    a("startLifetime", s.startLifetime);
    a("startSpeed", s.startSpeed);
    a("startSize", s.startSize);
    a("endSize", s.endSize);
    a("gravity", s.gravity);
    a("coneAngle", s.coneAngle);
    a("rateOverTime", s.rateOverTime);
    a("bursts", s.bursts);
    a("maxParticles", s.maxParticles);
    a("shape", s.shape);
    a("startColor", s.startColor);
    // A material without a path is written as an empty one; loading takes the other branch.
    if (a.IsSaving() && material_ && material_->Path().empty()) {
        MaterialPtr none;
        a("material", none);
    } else {
        a("material", material_);
    }
}

void ParticleEffect::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::Update() {
    // Stays true after emission ends while particles remain, so they still age out.
    if (simulation_.IsPlaying()) simulation_.Simulate(GetTime().deltaTime, GetTransform().LocalToWorldMatrix());
}

Vec4 ParticleEffect::ParticleColor() const {
    const Vec4 base = material_ ? material_->color : Vec4(1.f);
    // Multiplied per channel, alpha included; no material counts as white.
    return base * simulation_.settings.startColor;
}

} // namespace engine
