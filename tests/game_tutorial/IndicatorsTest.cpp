// The tutorial's indicators as the bundled templates make them: the waypoint on a target
// (on it while it is in view, on the screen edge towards it otherwise, also behind the
// camera), the bobbing arrow, the pulsing hand and the hint.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/camera/CameraProjection.h"
#include "engine/core/Assets.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialStepBase.h"
#include "TutorialRig.h"

using namespace Kestrova;

namespace {

// Run and Prepare do nothing, so indicators appear only when a test asks for them. The using lines
// make the base's helpers public for that.
class ShowingStep : public TutorialStepBase {
public:
    bool IsValid() const override { return true; }
    void Prepare(bool) override {}
    void Run() override {}
    using TutorialStepBase::RemoveIndicators;
    using TutorialStepBase::ShowIndicators;
    using TutorialStepBase::SpawnHand;
    using TutorialStepBase::SpawnHint;
};

// The bundled indicator templates in place of the rig's small ones.
void UseBundledTemplates(TutorialData& data) {
    // The database lives only until this function returns; the loaded templates stay in data.
    engine::AssetDatabase assets(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
    data.tutorialArrowPrefab = assets.LoadTemplate("templates/tutorial/TutorialArrow.json");
    data.tutorialHintPrefab = assets.LoadTemplate("templates/tutorial/TutorialHint.json");
    data.tutorialHandPrefab = assets.LoadTemplate("templates/tutorial/TutorialHand.json");
    data.waypointIndicatorPrefab = assets.LoadTemplate("templates/tutorial/Waypoint.json");
    // An ASSERT returns from the enclosing function, which a constructor does not allow, hence
    // this separate void function. A failure is recorded, but the IndicatorRig constructor still
    // carries on.
    ASSERT_TRUE(data.tutorialArrowPrefab && data.tutorialHintPrefab && data.tutorialHandPrefab && data.waypointIndicatorPrefab);
}

struct IndicatorRig : TutorialRig {
    IndicatorRig() {
        // Has to come before SetupData, or the step would be handed the rig's small templates.
        UseBundledTemplates(manager->tutorialData);
        step = &AddStep<ShowingStep>("Step");
        step->SetupData(manager->tutorialData);
        target = &t.world.GetScene().CreateObject("Target");
    }
    ShowingStep* step = nullptr;
    engine::GameObject* target = nullptr;
};

struct PlacementCase {
    const char* name;
    engine::Vec3 target;
    bool onScreen;
    // Expected side of the screen: -1 left / top, 0 either, +1 right / bottom.
    int sideX;
    // Screen y grows downwards, so the target high above expects -1, the top edge. A 0 checks only
    // that the position keeps within the margins.
    int sideY;
};

class WaypointPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

// The camera stands at the origin looking along +z on a 1280 x 720 screen.
TEST_P(WaypointPlacementTable, SitsOnTheTargetOrOnTheEdgeTowardsIt) {
    const PlacementCase& c = GetParam();
    IndicatorRig rig;
    rig.target->GetTransform().SetPosition(c.target);
    rig.step->ShowIndicators(rig.target->GetTransform());
    engine::WaypointIndicator* waypoint = rig.step->Waypoint();
    ASSERT_NE(waypoint, nullptr);
    ASSERT_EQ(waypoint->GetTransform().Parent(), &rig.target->GetTransform()) << "it follows the target";
    waypoint->worldOffset = engine::Vec3(0.f); // placed about the target point itself

    engine::CameraProjection camera;
    camera.screenSize = {1280.f, 720.f};
    const engine::WaypointPlacement placement = waypoint->Place(camera);
    EXPECT_EQ(placement.onScreen, c.onScreen);
    // The margin is scaled to the screen size in the same way as the placement, so the expected
    // edges are in pixels of this 1280 x 720 screen.
    const float margin = waypoint->edgeMargin * engine::WaypointIndicator::ScreenScale(camera.screenSize);
    // These four bounds hold for targets in view as well; the half pixel absorbs rounding.
    EXPECT_GE(placement.position.x, margin - 0.5f);
    EXPECT_LE(placement.position.x, 1280.f - margin + 0.5f);
    EXPECT_GE(placement.position.y, margin - 0.5f);
    EXPECT_LE(placement.position.y, 720.f - margin + 0.5f);
    if (c.sideX < 0) EXPECT_NEAR(placement.position.x, margin, 0.5f);
    if (c.sideX > 0) EXPECT_NEAR(placement.position.x, 1280.f - margin, 0.5f);
    if (c.sideY < 0) EXPECT_NEAR(placement.position.y, margin, 0.5f);
    if (c.sideY > 0) EXPECT_NEAR(placement.position.y, 720.f - margin, 0.5f);
    if (c.onScreen) {
        // With the offset cleared, TargetPosition is the target's own point, so the indicator must
        // sit exactly on its projection.
        const engine::Vec3 seen = camera.WorldToScreenPoint(waypoint->TargetPosition());
        EXPECT_NEAR(placement.position.x, seen.x, 0.5f);
        EXPECT_NEAR(placement.position.y, seen.y, 0.5f);
    }
}

// The points behind the camera guard against mirroring: for x -6 and z -10 a plain division by
// depth gives +0.6, which is the right side, while the target is on the left. The far ones lie
// well outside the view, FarRight at 60 / 10 = 6 times its depth to the side. The names become
// parts of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tutorial, WaypointPlacementTable,
                         ::testing::Values(PlacementCase{"InView", {1.f, -1.f, 10.f}, true, 0, 0},
                                           PlacementCase{"FarRight", {60.f, -1.f, 10.f}, false, 1, 0},
                                           PlacementCase{"FarLeft", {-60.f, -1.f, 10.f}, false, -1, 0},
                                           PlacementCase{"HighAbove", {0.f, 80.f, 10.f}, false, 0, -1},
                                           PlacementCase{"BehindOnTheLeft", {-6.f, -1.f, -10.f}, false, -1, 0},
                                           PlacementCase{"BehindOnTheRight", {6.f, -1.f, -10.f}, false, 1, 0}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(TutorialIndicators, ArrowBobsAboveItsTargetAndGoesWithTheIndicators) {
    IndicatorRig rig;
    // Passing false leaves out the waypoint, which is checked to be null below.
    rig.step->ShowIndicators(rig.target->GetTransform(), false);
    TutorialArrow* arrow = rig.step->Arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(rig.step->Waypoint(), nullptr);
    const float rest = arrow->GetTransform().Position().y;
    EXPECT_GT(rest, 1.f) << "above the target";
    rig.t.Frames(12); // 0.24 s of the half-second rise
    // A steady rise of one unit in half a second gives 0.24 / 0.5 = 0.48 after 12 frames of 0.02
    // s.
    EXPECT_NEAR(arrow->GetTransform().Position().y, rest + 0.48f, 0.05f);
    // Now 37 frames or 0.74 s in, so 0.24 s past the top; the arrow must be below its full height
    // again.
    rig.t.Frames(25); // at the top, then on the way down
    EXPECT_LT(arrow->GetTransform().Position().y, rest + TutorialArrow::kBobHeight);
    rig.step->RemoveIndicators();
    rig.step->RemoveIndicators(); // nothing left to remove
    rig.t.Frames(1);
    EXPECT_EQ(rig.target->GetTransform().ChildCount(), 0u);
}

TEST(TutorialIndicators, HandPulsesFromItsOwnScale) {
    IndicatorRig rig;
    engine::GameObject& button = rig.t.world.GetScene().CreateObject("Button", &rig.canvas->GetTransform());
    TutorialHand* hand = rig.step->SpawnHand(button.GetTransform());
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->defaultScale, engine::Vec3(1.f)) << "a zero default takes the hand's own scale";
    // Adding 0.5 before the cast rounds to the nearest frame instead of down. A time of 0.5 s at
    // 0.02 s a frame would give 25.
    const int halfPulse = static_cast<int>(hand->animationTime / GameTestWorld::kDt + 0.5f);
    rig.t.Frames(halfPulse);
    EXPECT_NEAR(hand->GetTransform().LocalScale().x, hand->animationScale, 0.02f);
    // The animation time covers one direction only, so a second run of the same length brings the
    // hand back to its starting scale.
    rig.t.Frames(halfPulse);
    EXPECT_NEAR(hand->GetTransform().LocalScale().x, 1.f, 0.02f);
    // Stopping sets the default scale exactly, which is why this compares for equality while the
    // checks during the pulse allow 0.02.
    hand->StopAnimation();
    EXPECT_EQ(hand->GetTransform().LocalScale(), engine::Vec3(1.f));
}

TEST(TutorialIndicators, HintShowsItsTextUnderTheMainCanvasAndAnEmptyOneNothing) {
    IndicatorRig rig;
    // Asked while the canvas is still empty, so the count of zero below proves that no blank hint
    // was created.
    EXPECT_EQ(rig.step->SpawnHint(""), nullptr);
    EXPECT_EQ(rig.canvas->GetTransform().ChildCount(), 0u);
    TutorialHint* hint = rig.step->SpawnHint("Walk into the mine");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetTransform().Parent(), &rig.canvas->GetTransform());
    EXPECT_EQ(hint->CurrentText(), "Walk into the mine");
}

} // namespace
