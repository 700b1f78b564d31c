/*
 * Emits, moves and retires particles, with one Simulate call per time step doing all the work. It
 * first ages and moves the existing particles, then walks the emission cycle, where FireBursts and
 * the steady rate both end in Emit. Play resets the cycle state that Simulate advances. Randomness
 * comes from one generator, so the order of NextFloat calls decides the outcome for a given seed.
 */
#include "engine/visual/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// The shifts and xors in NextFloat would keep a zero state at zero forever.
ParticleSimulation::ParticleSimulation(std::uint32_t seed) : rng_(seed ? seed : 1u) {}

void ParticleSimulation::Play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0.f;
    rateCarry_ = 0.f;
    burstFired_.assign(settings.bursts.size(), false);
}

void ParticleSimulation::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSimulation::SetBurst(std::size_t index, ParticleBurst burst) {
    if (settings.bursts.size() <= index) settings.bursts.resize(index + 1);
    settings.bursts[index] = burst;
}

float ParticleSimulation::SizeOf(const Particle& p) const {
    // A lifetime of zero counts as fully aged, avoiding the division. With start size 0.12 and end
    // share 0, half a life gives 0.06.
    const float t = p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    return settings.startSize * (1.f + (settings.endSize - 1.f) * t);
}

float ParticleSimulation::NextFloat() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result never rounds up to 1.
    return static_cast<float>(rng_ >> 8) * (1.f / 16777216.f);
}

void ParticleSimulation::Emit(int count, const Mat4& emitterToWorld) {
    const Vec3 origin = Vec3(emitterToWorld[3]);
    const Vec3 up = math::Normalized(Vec3(emitterToWorld[1]));
    const Vec3 side = math::Normalized(Vec3(emitterToWorld[0]));
    const Vec3 front = glm::cross(side, up);
    const float maxTilt = glm::radians(std::clamp(settings.coneAngle, 0.f, 180.f));
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        // Uniform over the cone's cap: cos of the tilt uniform between cos(max) and 1.
        const float cosTilt = 1.f - NextFloat() * (1.f - std::cos(maxTilt));
        const float sinTilt = std::sqrt(std::max(0.f, 1.f - cosTilt * cosTilt));
        const float around = NextFloat() * 2.f * std::numbers::pi_v<float>;
        const Vec3 dir = up * cosTilt + (side * std::cos(around) + front * std::sin(around)) * sinTilt;
        Particle p;
        p.position = origin;
        // Speed 3 with jitter 0.35 ranges from 1.95 to 4.05.
        p.velocity = dir * settings.startSpeed * (1.f + settings.speedJitter * (NextFloat() * 2.f - 1.f));
        // The small z offset keeps three draws of exactly 0.5 from giving a zero axis.
        p.spinAxis = math::Normalized(Vec3(NextFloat() - 0.5f, NextFloat() - 0.5f, NextFloat() - 0.5f) + Vec3(0.f, 0.f, 1e-3f));
        p.spinSpeed = 180.f + 360.f * NextFloat();
        p.lifetime = settings.startLifetime * (0.75f + 0.5f * NextFloat());
        particles_.push_back(p);
    }
}

void ParticleSimulation::FireBursts(float upToTime, const Mat4& emitterToWorld) {
    // Bursts added since Play get an unfired flag and can still go off in this cycle.
    burstFired_.resize(settings.bursts.size(), false);
    for (std::size_t i = 0; i < settings.bursts.size(); ++i) {
        if (burstFired_[i] || settings.bursts[i].time > upToTime) continue;
        burstFired_[i] = true;
        Emit(static_cast<int>(std::lround(std::max(settings.bursts[i].count, 0.f))), emitterToWorld);
    }
}

void ParticleSimulation::Simulate(float dt, const Mat4& emitterToWorld) {
    // Runs before emission, so new particles start at the emitter with age 0.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    const float duration = std::max(settings.duration, 0.f);
    float remaining = dt;
    // A looping effect may wrap more than once in a long frame; each wrap re-arms the bursts.
    while (true) {
        const float end = cycleTime_ + remaining;
        const float stepEnd = std::min(end, duration);
        // The step is cut at the duration, so a burst timed after it never fires.
        FireBursts(stepEnd, emitterToWorld);
        rateCarry_ += settings.rateOverTime * (stepEnd - cycleTime_);
        // The fraction carries over: 10 per second at 0.016 s adds 0.16 a step, so the seventh
        // step emits one and keeps 0.12.
        const int fromRate = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(fromRate);
        Emit(fromRate, emitterToWorld);
        if (end < duration) {
            cycleTime_ = end;
            return;
        }
        // A looping effect of zero duration must end here too, as remaining would never shrink.
        if (!settings.looping || duration <= 0.f) {
            cycleTime_ = duration;
            emitting_ = false;
            return;
        }
        // With duration 1, cycle time 0.9 and dt 0.3, the first pass covers 0.1 and the next
        // starts a new cycle with 0.2 left.
        remaining = end - duration;
        cycleTime_ = 0.f;
        burstFired_.assign(settings.bursts.size(), false);
    }
}

} // namespace engine
