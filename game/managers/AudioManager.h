#pragma once
// Plays the sound configured for a feedback action on a pooled one-shot player ("Audio").
#include <memory>

#include "game/abstract/ActionType.h"
#include "game/configs/AudioConfig.h"

namespace engine {
class World;
}

namespace Kestrova {

class PoolingSystem;

class AudioManager {
public:
    static constexpr const char* kPoolId = "Audio";

    AudioManager(engine::World& world, PoolingSystem* poolingSystem) : world_(world), poolingSystem(poolingSystem) {}

    // Keeps the configuration, sets the listener volume from the sound switch and makes the pool.
    void Setup(std::shared_ptr<AudioConfig> config, bool isEnable);
    // Nothing happens for an action without a configured sound.
    void TryPlayAudio(ActionType actionType, float pitch);

    // The global listener volume: 1 with sound on, 0 with sound off (music included).
    void SetListenerVolume(float volume);

private:
    engine::World& world_;
    std::shared_ptr<AudioConfig> config;
    PoolingSystem* poolingSystem;
};

} // namespace Kestrova
