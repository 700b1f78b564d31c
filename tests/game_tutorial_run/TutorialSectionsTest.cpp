// Shorter plays of the bundled tutorial from saves prepared at a step boundary, each holding
// what a player has by then (the departments and stands bought, the first upgrade) and an
// empty wallet and hands: the resumed step prepares the world itself and the driver plays on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/managers/WorkersManager.h"
#include "game/productions/fabricators/Fabricator.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_tutorial_run/TutorialRun.h"

using namespace Kestrova;
using tutorial_run::kGemDepartment;
using tutorial_run::kIngotDepartment;
using tutorial_run::kPlayerStand;
using tutorial_run::kStaffStand;
using tutorial_run::TutorialRun;

namespace {

struct Section {
    const char* name;
    const char* from; // the step the save resumes at
    std::vector<const char*> bought;
    bool firstMineEmptied = false;
    const char* until = nullptr; // played until this step is current; nothing: to the end
    std::function<void(TutorialRun&)> check;
};

void PrintTo(const Section& s, std::ostream* out) { *out << s.name; }

// Counted as the manager counts its steps: the active children that carry one.
int StepIndexOf(BundledGame& game, const std::string& name) {
    int index = 0;
    for (engine::Transform* child : game.Object("Tutorial").GetTransform().Children()) {
        if (!child->GetGameObject().ActiveSelf() || !child->GetGameObject().GetComponent<TutorialStepBase>()) continue;
        if (child->GetGameObject().Name() == name) return index;
        ++index;
    }
    throw std::runtime_error("no tutorial step " + name);
}

void PrepareAt(const std::filesystem::path& data, const Section& s) {
    BundledGame::PrepareRecord(data, [&](BundledGame& game, PlayerDB& record) {
        record.tutorialIndex = StepIndexOf(game, s.from);
        record.currentUnlockedMinesAmount = 1;
        // The first truck has been served in every section.
        record.truckServicedAmountById[game.Part<SalesDepartment>(tutorial_run::kOreDepartment).GetGameObject().Name()] = 1;
        int score = 0;
        for (const char* path : s.bought) {
            const PurchaseObjectBase& object = game.Part<PurchaseObjectBase>(path);
            record.purchaseData[object.GetGameObject().Name()] = PurchaseData{object.PurchasableData().purchasePrice, 0};
            score += object.PurchasableData().scoreAmount;
        }
        record.scoreAmount.SetValue(score);
        if (record.tutorialIndex > StepIndexOf(game, "FirstPlayerUpgrade")) record.upgradesLevelsData["Player_Speed"] = 1;
        if (s.firstMineEmptied) {
            record.currentMineIndex = 1;
            record.currentMineLevelIndex = 0;
        }
    });
}

class TutorialSections : public ::testing::TestWithParam<Section> {};

TEST_P(TutorialSections, ResumeAtTheBoundaryAndPlayOn) {
    const Section& s = GetParam();
    TempDataFolder data;
    PrepareAt(data.Path(), s);
    TutorialRun run(data.Path());
    ASSERT_TRUE(run.loaded);
    ASSERT_EQ(run.StepName(), s.from);
    if (s.until)
        ASSERT_TRUE(run.PlayUntilStep(s.until));
    else
        while (!run.Complete()) ASSERT_TRUE(run.PlayStep());
    s.check(run);
}

INSTANTIATE_TEST_SUITE_P(
    TutorialRun, TutorialSections,
    ::testing::Values(
        Section{"TheFurnaceFedFromTheGrinder", "TakeCleanOre", {kIngotDepartment}, false, "SaveForPlayerStand",
                [](TutorialRun& run) {
                    const Fabricator& furnace = *run.Department(kIngotDepartment).Fabricator();
                    EXPECT_GT(furnace.RecyclingResourcesZone()->GetResourcesAmount() + furnace.OutputResourcesZone()->GetResourcesAmount(), 0)
                        << "the ore went into the furnace";
                }},
        Section{"TheGemDepartmentRevealedAndBought", "GemDepartment", {kIngotDepartment, kPlayerStand}, false, "SaveForStaffStand",
                [](TutorialRun& run) { EXPECT_TRUE(run.Department(kGemDepartment).IsActive()); }},
        // The first mine is empty: saving up for the mover opens the second on the way.
        Section{"TheLastSavingInTheSecondMine", "SaveForMover", {kIngotDepartment, kPlayerStand, kGemDepartment, kStaffStand}, true, nullptr,
                [](TutorialRun& run) {
                    EXPECT_EQ(run.Record().currentUnlockedMinesAmount, 2);
                    EXPECT_EQ(Mediator::Instance()->Get<WorkersManager>()->GetWorkersAmount(), 1);
                    EXPECT_EQ(run.IndicatorsLeft(), 0u);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
