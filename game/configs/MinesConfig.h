#pragma once
// The mines in play order, each with its scene template and its level templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

struct MineData {
    std::shared_ptr<engine::Template> minePrefab;                     // Mine template
    std::vector<std::shared_ptr<engine::Template>> mineLevelsPrefabs; // MineGrid templates in play order

    void Fields(engine::Archive& a) {
        a("minePrefab", minePrefab);
        a("mineLevelsPrefabs", mineLevelsPrefabs);
    }
};

class MinesConfig : public engine::Asset {
public:
    std::vector<MineData> MinesData;

    void Fields(engine::Archive& a) override { a("MinesData", MinesData); }
    void Validate(std::vector<std::string>& problems) const override {
        if (MinesData.empty()) ConfigChecks::Add(problems, "MinesData", "needs at least one mine");
        for (std::size_t i = 0; i < MinesData.size(); ++i) {
            const std::string field = "MinesData[" + std::to_string(i) + "]";
            ConfigChecks::Template(problems, field + ".minePrefab", MinesData[i].minePrefab);
            if (MinesData[i].mineLevelsPrefabs.empty()) ConfigChecks::Add(problems, field + ".mineLevelsPrefabs", "needs at least one level");
            for (std::size_t k = 0; k < MinesData[i].mineLevelsPrefabs.size(); ++k)
                ConfigChecks::Template(problems, field + ".mineLevelsPrefabs[" + std::to_string(k) + "]", MinesData[i].mineLevelsPrefabs[k]);
        }
    }
};

} // namespace Kestrova
