#pragma once
// The sound of each feedback action and the template of the pooled one-shot player.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/ActionType.h"
#include "game/configs/AudioData.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class AudioConfig : public ConfigAsset {
public:
    std::shared_ptr<engine::Template> AudioSourceItemPrefab; // an AudioSourceItem template
    SerializableDictionary<ActionType, AudioData> ClipsMap;

    void Fields(engine::Archive& a) override {
        a("AudioSourceItemPrefab", AudioSourceItemPrefab);
        a("ClipsMap", ClipsMap);
    }
    void Validate(std::vector<std::string>& problems) const override;

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override;
};

} // namespace Kestrova
