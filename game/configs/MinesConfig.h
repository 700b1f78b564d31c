#pragma once
// The mines in play order, each with its scene template and its level templates.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

struct MineData {
    std::shared_ptr<engine::Template> minePrefab;                     // Mine template
    std::vector<std::shared_ptr<engine::Template>> mineLevelsPrefabs; // MineGrid templates in play order
    std::vector<std::string> unreadableLevels;                        // found at load, not stored

    void Fields(engine::Archive& a) {
        a("minePrefab", minePrefab);
        ReadEachItem(a, "mineLevelsPrefabs", mineLevelsPrefabs, unreadableLevels);
    }
};

// Mines and levels are numbered by their place in play order (the saved progress counts
// them), so a bad mine or level ends its list: the ones before it are played.
class MinesConfig : public ConfigAsset {
public:
    std::vector<MineData> MinesData;

    void Fields(engine::Archive& a) override { ReadEach(a, "MinesData", MinesData); }
    void Validate(std::vector<std::string>& problems) const override {
        if (MinesData.empty()) ConfigChecks::Add(problems, "MinesData", "needs at least one mine");
        else if (!MineProblems(MinesData.front()).empty()) ConfigChecks::Add(problems, "MinesData[0]", MineProblems(MinesData.front()).front());
    }

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override {
        ConfigChecks::ListPrefix(leftOut, "MinesData", MinesData, [&](MineData& mine, std::size_t i, ConfigChecks::Problems& why) {
            for (const std::string& problem : MineProblems(mine)) why.push_back("." + problem);
            if (!why.empty()) return;
            const std::string field = "MinesData[" + std::to_string(i) + "]";
            for (const std::string& problem : mine.unreadableLevels) leftOut.push_back(field + "." + problem);
            ConfigChecks::ListPrefix(leftOut, field + ".mineLevelsPrefabs", mine.mineLevelsPrefabs,
                                     [](const auto& level, std::size_t, ConfigChecks::Problems& levelWhy) { ConfigChecks::TemplateEntry(levelWhy, level); });
        });
    }

private:
    // What makes a mine unplayable: no mine template, or no usable first level.
    static std::vector<std::string> MineProblems(const MineData& mine) {
        std::vector<std::string> problems;
        if (const std::string problem = ConfigChecks::TemplateProblem(mine.minePrefab); !problem.empty()) problems.push_back("minePrefab: " + problem);
        if (mine.mineLevelsPrefabs.empty() || !mine.mineLevelsPrefabs.front()) problems.push_back("mineLevelsPrefabs: needs a first level");
        return problems;
    }
};

} // namespace Kestrova
