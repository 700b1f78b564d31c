#pragma once
// The shop score threshold of each shop level, in order.
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

class ShopLevelConfig : public ConfigAsset {
public:
    std::vector<int> LevelScoreData;

    void Fields(engine::Archive& a) override { a("LevelScoreData", LevelScoreData); }

protected:
    // A level whose threshold falls below the one before ends the list: the levels are in order.
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::ListPrefix(leftOut, "LevelScoreData", LevelScoreData, [this](int score, std::size_t i, ConfigChecks::Problems& why) {
            if (i > 0 && score < LevelScoreData[i - 1]) why.push_back(": thresholds must not fall");
        });
    }
};

} // namespace Kestrova
