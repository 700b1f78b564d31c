/*
 * Sends an action's preset to the world's haptics system, and does nothing until Setup has
 * supplied a configuration.
 */
#include "game/managers/VibrationsManager.h"

#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"

namespace Kestrova {

void VibrationsManager::TryPlayVibration(ActionType actionType) {
    if (!config) return;
    if (const std::string* preset = config->VibrationsMap.Find(actionType)) world_.GetOrAddSystem<engine::Haptics>().Play(*preset);
}

} // namespace Kestrova
