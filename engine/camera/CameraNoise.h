#pragma once
// A hand-held shake for the virtual camera on the same object: smooth gradient noise on
// each axis of position (camera axes) and rotation. The gains scale it at run time:
// amplitude 0 leaves the view untouched, frequency scales how fast the noise runs.
// The same seed gives the same shake on every run.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

namespace engine {

class CameraNoise : public Component {
public:
    float amplitudeGain = 1.f;
    float frequencyGain = 1.f;
    Vec3 positionAmplitude{0.f};          // world units along the camera's right, up, forward
    Vec3 rotationAmplitude{1.f, 1.f, 0.5f}; // degrees of pitch, heading, roll
    float frequency = 1.f;                // noise cycles per second at a frequency gain of 1
    int seed = 0;

    // Advances the noise clock by dt and returns `state` with the shake added.
    CameraState Apply(const CameraState& state, float dt);
    float NoiseTime() const { return time_; }

    void Fields(Archive& a) override;

private:
    float time_ = 0.f;
};

} // namespace engine
