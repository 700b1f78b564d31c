#pragma once
// The screens that can be opened; the first template of a requested screen class is used.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ScreensConfig : public ConfigAsset {
public:
    std::vector<std::shared_ptr<engine::Template>> ScreensPrefabs; // ScreenBase templates

    void Fields(engine::Archive& a) override { ReadEach(a, "ScreensPrefabs", ScreensPrefabs); }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::ListEntries(leftOut, "ScreensPrefabs", ScreensPrefabs,
                                  [](const auto& prefab, std::size_t, ConfigChecks::Problems& why) { ConfigChecks::TemplateEntry(why, prefab); });
    }
};

} // namespace Kestrova
