// Steps whose authored targets lack what the step needs are refused at start-up with a
// message naming the target, and leave the world as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "game/configs/UpgradeConfig.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/purchases/PurchasableProp.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/tutorial/steps/GemTutorialStep.h"
#include "game/tutorial/steps/MoneyQuestTutorialStep.h"
#include "game/tutorial/steps/PurchaseTutorialStep.h"
#include "game/tutorial/steps/ResourcesAcceptTutorialStep.h"
#include "game/tutorial/steps/ResourcesSendTutorialStep.h"
#include "game/tutorial/steps/UpgradeTutorialStep.h"
#include "tests/game_carry/CarryTestWorld.h"
#include "tests/game_core/GameTestWorld.h"
#include "tests/game_support/BundledGame.h"
#include "tests/game_tutorial_steps/StepsRig.h"

using namespace steps_test;

namespace {

// Runs one parameterized test over a table of broken set-ups. Each case's make function loads no
// game of its own: it changes the bundled yard it is given, adds a step with its target fields
// filled in, and returns that step. The test then resolves the targets, compares the answer of
// CheckTargets() with the case's message, and calls Prepare(false) to see that a refused step
// hides nothing. Run() is never called here, so the cases cover start-up alone.
struct RefusalCase {
    // Also becomes the last part of the gtest name, so it may hold just letters, digits and
    // underscores, and must differ from case to case.
    const char* what;
    // Makes the step in the bundled yard; returns the object it must leave shown.
    std::function<Kestrova::TutorialStepBase&(BundledGame&, engine::GameObject*& untouched)> make;
    // Compared in full with the step's answer, so a change of wording in a step's check must be
    // repeated here.
    const char* message;
};

// Without a parent the object is created with no parent transform, and its name alone then serves
// as its path. That is why the cases can target "Rock" or "Stand" directly.
engine::GameObject& Plain(BundledGame& game, const std::string& name, engine::GameObject* parent = nullptr) {
    return game.world->GetScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
}

// Leaves the bundled grinder with no output zone for gems.
void TurnGemOutputToOre(BundledGame& game) {
    // The zone object stays where it is and only its race type changes, so a search of the
    // grinder's outputs by type no longer finds one for gems.
    auto& gems = game.Part<Kestrova::ResourcesZone>("Shop/Grinder/ShopPart/GemGroup/GemOutputZone");
    carry_test::CarryTestWorld::ReadFields(gems, {{"resourceRaceType", "Ore"}});
}

// Holds no state. Each case builds its own data folder and game in the test body, so the edits one
// case makes to the yard cannot reach the next.
class RefusedTargets : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedTargets, NameWhatIsMissingAndLeaveTheWorldAlone) {
    const RefusalCase& c = GetParam();
    // Declared before the game, which is built on its path, and therefore destroyed after it.
    GameTestWorld::DataFolder data;
    BundledGame game(data.Path());
    engine::GameObject* untouched = nullptr;
    Kestrova::TutorialStepBase& step = c.make(game, untouched);
    // The make function has set the authored fields by now. They are resolved before the check, in
    // the order StepProbe::Start() also uses.
    step.ResolveTargets();
    EXPECT_EQ(step.CheckTargets(), c.message);
    // On a step with good targets this call hides the object to be revealed later, so it is the
    // call that could disturb the world after a refusal.
    step.Prepare(false);
    // Cases that leave the pointer null check the message alone.
    if (untouched) EXPECT_TRUE(untouched->ActiveSelf()) << "a refused step hides nothing";
}

// The object name is fixed, which is enough because each case adds a single step to its own world.
template <class Step>
Step& Made(BundledGame& game) {
    return AddStep<Step>(*game.world, "Step");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedTargets,
    ::testing::Values(
        RefusalCase{"PurchaseZoneNotADirectChild",
                    [](BundledGame& game, engine::GameObject*& untouched) -> Kestrova::TutorialStepBase& {
                        engine::GameObject& prop = Plain(game, "Crate");
                        auto& purchasable = prop.AddComponent<Kestrova::PurchasableProp>();
                        // The inner call runs first and puts Base under Crate, so the zone ends up
                        // as a grandchild: Crate, Base, PurchaseZone. A search that went deeper
                        // than direct children would find it and the case would fail.
                        Plain(game, "PurchaseZone", &Plain(game, "Base", &prop)).AddComponent<Kestrova::PurchaseZone>();
                        auto& step = Made<Kestrova::PurchaseTutorialStep>(game);
                        step.targetPurchaseObject = purchasable.GetGameObject().Path();
                        untouched = &prop;
                        return step;
                    },
                    "its object Crate has no purchase zone among its direct children"},
        RefusalCase{"GemDepartmentWithoutAPress",
                    [](BundledGame& game, engine::GameObject*& untouched) -> Kestrova::TutorialStepBase& {
                        auto& step = Made<Kestrova::GemTutorialStep>(game);
                        // A real department, so the path resolves and the refusal is about what
                        // the department contains.
                        step.gemSalesDepartment = "Shop/Departments/OreDepartment";
                        step.mineEntranceCamera = "Cameras/FocusShopCamera";
                        untouched = &game.Object(step.gemSalesDepartment);
                        return step;
                    },
                    "its department Shop/Departments/OreDepartment has no fabricator with an output zone"},
        RefusalCase{"NoGemOutputZone",
                    [](BundledGame& game, engine::GameObject*& untouched) -> Kestrova::TutorialStepBase& {
                        // Done before the step resolves anything, since the lookup goes by the
                        // zone's race type.
                        TurnGemOutputToOre(game);
                        auto& step = Made<Kestrova::GemTutorialStep>(game);
                        // Unlike the case above, this department does have a press, so the check
                        // gets as far as the grinder.
                        step.gemSalesDepartment = "Shop/Departments/GemDepartment";
                        step.mineEntranceCamera = "Cameras/FocusShopCamera";
                        untouched = &game.Object(step.gemSalesDepartment);
                        return step;
                    },
                    "the grinder has no output zone for gems"},
        RefusalCase{"UpgradeNotInItsConfiguration",
                    [](BundledGame& game, engine::GameObject*&) -> Kestrova::TutorialStepBase& {
                        auto& step = Made<Kestrova::UpgradeTutorialStep>(game);
                        Plain(game, "Stand").AddComponent<Kestrova::UpgradeZone>();
                        step.targetUpgradeZone = "Stand";
                        // Only the Id is filled in, so the search for Power comes up empty. The
                        // message joins both values: "Player" from the Id and "Power" from the
                        // type.
                        step.targetUpgradeConfig = std::make_shared<Kestrova::UpgradeConfig>();
                        step.targetUpgradeConfig->Id = "Player";
                        step.targetUpgradeType = Kestrova::UpgradeType::Power;
                        return step;
                    },
                    "targetUpgradeConfig Player has no Power upgrade"},
        RefusalCase{"TakingFromWhatGivesNothing",
                    [](BundledGame& game, engine::GameObject*&) -> Kestrova::TutorialStepBase& {
                        auto& step = Made<Kestrova::ResourcesAcceptTutorialStep>(game);
                        // A bare object: the path finds it, but it has no zone component to take
                        // from.
                        Plain(game, "Rock");
                        step.targetZoneTransform = "Rock";
                        return step;
                    },
                    "its zone Rock gives out no items"},
        RefusalCase{"TakingFromAGrinderOutputItLacks",
                    [](BundledGame& game, engine::GameObject*&) -> Kestrova::TutorialStepBase& {
                        TurnGemOutputToOre(game);
                        auto& step = Made<Kestrova::ResourcesAcceptTutorialStep>(game);
                        // Selects the zone by race type instead of by path, so the message names
                        // the type, Gem.
                        step.grinderOutput = Kestrova::ResourceRaceType::Gem;
                        return step;
                    },
                    "the grinder has no output zone for Gem"},
        RefusalCase{"TakingFromAPathAndAGrinderOutput",
                    [](BundledGame& game, engine::GameObject*&) -> Kestrova::TutorialStepBase& {
                        auto& step = Made<Kestrova::ResourcesAcceptTutorialStep>(game);
                        // Path and type name the ore output alike, yet the step refuses to have
                        // both set, even when they agree.
                        step.targetZoneTransform = "Shop/Grinder/ShopPart/OreGroup/OreOutputZone";
                        step.grinderOutput = Kestrova::ResourceRaceType::Ore;
                        return step;
                    },
                    "targetZoneTransform and grinderOutput Ore are both set"},
        RefusalCase{"HandingToWhatTakesNothing",
                    [](BundledGame& game, engine::GameObject*&) -> Kestrova::TutorialStepBase& {
                        auto& step = Made<Kestrova::ResourcesSendTutorialStep>(game);
                        Plain(game, "Rock");
                        step.targetZoneTransform = "Rock";
                        return step;
                    },
                    "its zone Rock takes no items"},
        RefusalCase{"HintWithoutACoinsFormat",
                    [](BundledGame& game, engine::GameObject*&) -> Kestrova::TutorialStepBase& {
                        auto& step = Made<Kestrova::MoneyQuestTutorialStep>(game);
                        // The format gets two arguments, numbered 0 and 1, so {2} asks for a third
                        // that does not exist. The message quotes the text and adds the
                        // formatter's reason.
                        step.hintText = "Coins {2}";
                        return step;
                    },
                    "hintText 'Coins {2}' is not a coins format ({0} coins, {1} goal): argument not found"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
