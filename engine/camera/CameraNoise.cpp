/*
 * Adds a repeatable shake to a camera state. Apply moves a private clock on by the frame time,
 * samples six noise streams at that moment, three for position and three for angles, and returns a
 * changed copy of the state. VirtualCamera::UpdateState calls it last, after the unshaken pose has
 * gone to the transform.
 */
#include "engine/camera/CameraNoise.h"

#include "engine/camera/PerlinNoise.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {

// Each channel reads its own noise stream, offset so the axes do not move together.
float Channel(float time, int seed, int channel) {
    // Six channels per seed keep seeds from sharing streams: seed 0 uses 0 to 5, seed 1 uses 6 to
    // 11.
    const auto channelSeed = static_cast<std::uint32_t>(seed) * 6u + static_cast<std::uint32_t>(channel);
    return GradientNoise1D(time + 0.37f * static_cast<float>(channel), channelSeed);
}

} // namespace

CameraState CameraNoise::Apply(const CameraState& state, float dt) {
    time_ += dt * frequencyGain;
    // The clock has already moved on, so a gain raised later joins the noise at the current time.
    if (amplitudeGain == 0.f) return state;
    const float t = time_ * frequency;
    Vec3 offset, angles;
    for (int i = 0; i < 3; ++i) {
        offset[i] = positionAmplitude[i] * amplitudeGain * Channel(t, seed, i);
        angles[i] = rotationAmplitude[i] * amplitudeGain * Channel(t, seed, 3 + i);
    }
    CameraState shaken = state;
    // The offset is in camera axes, so the unshaken rotation turns it into world axes first.
    shaken.position += state.rotation * offset;
    shaken.rotation = glm::normalize(state.rotation * math::FromEuler(angles));
    return shaken;
}

void CameraNoise::Fields(Archive& a) {
    a("amplitudeGain", amplitudeGain);
    a("frequencyGain", frequencyGain);
    a("positionAmplitude", positionAmplitude);
    a("rotationAmplitude", rotationAmplitude);
    a("frequency", frequency);
    a("seed", seed);
}

} // namespace engine
