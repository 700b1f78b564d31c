/*
 * Mixes as many frames as the unscaled time calls for, so sound keeps its pace when game time is
 * slowed, unless a device drives the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void AudioSystem::LateUpdate() {
    if (deviceDriven_) return;
    pendingFrames_ += static_cast<double>(GetWorld().GetTime().unscaledDeltaTime) * Mixer::kSampleRate;
    const int frames = static_cast<int>(pendingFrames_ + 1e-6); // 1/60 s must give exactly 735 frames
    // The fraction carries over: 735.5 pending mixes 735 and leaves 0.5.
    pendingFrames_ = std::max(0.0, pendingFrames_ - frames);
    lastMix_.resize(static_cast<std::size_t>(frames) * Mixer::kChannels);
    if (frames > 0) mixer_.Mix(lastMix_.data(), frames);
    if (capture_) captured_.insert(captured_.end(), lastMix_.begin(), lastMix_.end());
}

} // namespace engine
