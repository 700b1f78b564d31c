#pragma once
// A small particle system: bursts and a steady rate of short-lived chips that fly out of a
// cone, fall under gravity, tumble and shrink. Headless; the renderer only draws the list.
// Particles live in world space, so moving the emitter leaves flying chips behind.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/Shape.h"

namespace engine {

class Archive;

struct ParticleBurst {
    float time = 0.f;  // seconds after the start of each cycle
    float count = 0.f; // particles emitted (rounded to the nearest whole one)

    void Fields(Archive& archive);
};

struct ParticleSettings {
    float duration = 1.f;       // the main duration of one emission cycle
    bool looping = false;
    float startLifetime = 0.6f;
    float startSpeed = 3.f;
    float speedJitter = 0.35f;  // share of random variation of the start speed
    float startSize = 0.12f;
    float endSize = 0.f;        // share of the start size left at the end of a life
    float gravity = 6.f;        // downward acceleration, m/s^2
    float coneAngle = 35.f;     // half-angle of the emission cone around the emitter's up
    float rateOverTime = 0.f;   // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 256;
    Shape shape = Shape::Box;   // what one particle looks like
    Vec4 startColor{1.f};
};

struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    Vec3 spinAxis{0.f, 1.f, 0.f};
    float spinSpeed = 0.f; // degrees per second
    float age = 0.f;
    float lifetime = 1.f;
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(std::uint32_t seed = 0x9e3779b9u);

    ParticleSettings settings;

    // Starts a new emission cycle unless one is running. Emission happens in Simulate, so a
    // burst changed right after Play still counts.
    void Play();
    // Ends emission; particles in the air fly on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }

    // Advances by dt seconds with the emitter at `emitterToWorld`.
    void Simulate(float dt, const Mat4& emitterToWorld);

    bool IsEmitting() const { return emitting_; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); } // until the last chip is gone
    float CycleTime() const { return cycleTime_; }
    std::span<const Particle> Particles() const { return particles_; }

    float SizeOf(const Particle& p) const;
    float SpinAngleOf(const Particle& p) const { return p.spinSpeed * p.age; }

    // Sets burst `index`, adding empty bursts before it when the list is shorter.
    void SetBurst(std::size_t index, ParticleBurst burst);

private:
    void Emit(int count, const Mat4& emitterToWorld);
    void FireBursts(float upToTime, const Mat4& emitterToWorld);
    float NextFloat(); // uniform in [0, 1)

    std::vector<Particle> particles_;
    std::vector<bool> burstFired_;
    float cycleTime_ = 0.f;
    float rateCarry_ = 0.f;
    bool emitting_ = false;
    std::uint32_t rng_;
};

} // namespace engine
