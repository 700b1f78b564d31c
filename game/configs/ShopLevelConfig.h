#pragma once
// The shop score threshold of each shop level, in order.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ShopLevelConfig : public engine::Asset {
public:
    std::vector<int> LevelScoreData;

    void Fields(engine::Archive& a) override { a("LevelScoreData", LevelScoreData); }
    void Validate(std::vector<std::string>& problems) const override {
        for (std::size_t i = 1; i < LevelScoreData.size(); ++i)
            if (LevelScoreData[i] < LevelScoreData[i - 1])
                ConfigChecks::Add(problems, "LevelScoreData[" + std::to_string(i) + "]", "thresholds must not fall");
    }
};

} // namespace Kestrova
