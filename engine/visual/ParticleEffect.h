#pragma once
// A particle system on an object: chips, sparks and puffs for hits, breaks and payments.
// Play, Stop and the main duration work headless; the renderer draws the particles in the
// colour of the effect's material (tinted by its start colour).
//
//   effect.Play();
//   effect.SetBurst(0, {0.f, health * 20.f});   // emission burst 0: at time 0, that many chips
//   effect.SetSharedMaterial(block.GetMaterialPtr()); // chips in the block's colour
//
// Serialised fields: "duration", "looping", "playOnAwake", "startLifetime", "startSpeed",
// "startSize", "endSize", "gravity", "coneAngle", "rateOverTime", "bursts" ([{"time",
// "count"}]), "maxParticles", "shape", "startColor", "material".
#include "engine/core/Component.h"
#include "engine/visual/Material.h"
#include "engine/visual/ParticleSimulation.h"

namespace engine {

class ParticleEffect : public Component {
public:
    ParticleEffect() = default;

    void Fields(Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play() { simulation_.Play(); }
    void Stop(bool clear = false) { simulation_.Stop(clear); }
    void Clear() { simulation_.Clear(); }
    bool IsPlaying() const { return simulation_.IsPlaying(); }
    bool IsEmitting() const { return simulation_.IsEmitting(); }

    ParticleSettings& Settings() { return simulation_.settings; }
    const ParticleSettings& Settings() const { return simulation_.settings; }
    float Duration() const { return simulation_.settings.duration; } // the main duration, seconds
    void SetDuration(float seconds) { simulation_.settings.duration = seconds; }
    void SetBurst(std::size_t index, ParticleBurst burst) { simulation_.SetBurst(index, burst); }

    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material) { material_ = std::move(material); }
    // The colour particles are drawn in: the material's colour times the start colour.
    Vec4 ParticleColor() const;

    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    const ParticleSimulation& Simulation() const { return simulation_; }

private:
    ParticleSimulation simulation_;
    MaterialPtr material_;
    bool playOnAwake_ = false;
};

} // namespace engine
