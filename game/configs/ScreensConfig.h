#pragma once
// The screens that can be opened; the first template of a requested screen class is used.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ScreensConfig : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Template>> ScreensPrefabs; // ScreenBase templates

    void Fields(engine::Archive& a) override { a("ScreensPrefabs", ScreensPrefabs); }
    void Validate(std::vector<std::string>& problems) const override {
        for (std::size_t i = 0; i < ScreensPrefabs.size(); ++i)
            ConfigChecks::Template(problems, "ScreensPrefabs[" + std::to_string(i) + "]", ScreensPrefabs[i]);
    }
};

} // namespace Kestrova
