#pragma once
// The haptic preset (by name, see the engine's haptic presets) played for each feedback action.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/ActionType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class VibrationsConfig : public ConfigAsset {
public:
    SerializableDictionary<ActionType, std::string> VibrationsMap;

    void Fields(engine::Archive& a) override { a("VibrationsMap", VibrationsMap); }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::MapEntries(leftOut, "VibrationsMap", VibrationsMap, [](const std::string& preset, ConfigChecks::Problems& why) {
            if (preset.empty()) why.push_back(": no haptic preset is named");
        });
    }
};

} // namespace Kestrova
