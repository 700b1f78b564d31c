#pragma once
// Plays the haptic preset configured for a feedback action.
#include <memory>

#include "game/abstract/ActionType.h"
#include "game/configs/VibrationsConfig.h"

namespace engine {
class World;
}

namespace Kestrova {

class VibrationsManager {
public:
    explicit VibrationsManager(engine::World& world) : world_(world) {}

    // The switch itself is tested by FeedbackManager::Action.
    void Setup(std::shared_ptr<VibrationsConfig> vibrationsConfig, bool /*isEnable*/) { config = std::move(vibrationsConfig); }
    // Nothing happens for an action without a configured preset.
    void TryPlayVibration(ActionType actionType);

private:
    engine::World& world_;
    std::shared_ptr<VibrationsConfig> config;
};

} // namespace Kestrova
