#pragma once
// The haptic preset (by name, see the engine's haptic presets) played for each feedback action.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/abstract/ActionType.h"
#include "game/configs/ConfigChecks.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class VibrationsConfig : public engine::Asset {
public:
    SerializableDictionary<ActionType, std::string> VibrationsMap;

    void Fields(engine::Archive& a) override { a("VibrationsMap", VibrationsMap); }
    void Validate(std::vector<std::string>& problems) const override {
        for (const auto& [action, preset] : VibrationsMap)
            if (preset.empty()) ConfigChecks::Add(problems, "VibrationsMap[" + EnumToString(action) + "]", "no haptic preset is named");
    }
};

} // namespace Kestrova
