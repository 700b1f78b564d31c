// The sign over the carried stack rides on the stack's top, however tall it has grown.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "game/helpers/StackTopMarker.h"
#include "tests/game_carry/PlayerRig.h"

using namespace carry_test;

namespace {

// One row of the table: what the hands carry and how high that pile should reach. The clearance is
// left out of `top`, because the test adds it separately when it compares.
struct StackCase {
    const char* stack;
    std::vector<ResourceGradeType> items; // copper of these grades, bottom first
    float top;                            // metres above the hands
};

} // namespace

TEST(StackTopMarker, SitsItsClearanceAboveTheTopItem) {
    using G = ResourceGradeType;
    // A copper chunk adds 0.2 m, so five make 1.0 and twelve make 2.4. The empty row pins the
    // lower end: with nothing carried, the sign hangs at the clearance above the hands.
    const std::vector<StackCase> cases{
        {"empty", {}, 0.f},
        {"five ore chunks (a full default stack)", {G::Ore, G::Ore, G::Ore, G::Ore, G::Ore}, 1.0f},
        {"twelve, past the default capacity", std::vector<G>(12, G::Ore), 2.4f},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.stack);
        CarryTestWorld w;
        PlayerRig rig(w);
        // Raised so that the twelve-item row fits; a default stack is full at five.
        rig.stack->SetCapacity(20);
        engine::GameObject& sign = w.world.GetScene().CreateObject("Sign");
        auto& marker = sign.AddComponent<Kestrova::StackTopMarker>();
        marker.SetStack(*rig.stack);
        // Differs from the 0.4 default, so the result shows that the field is read. With five
        // chunks the sign belongs 1.0 + 0.3 = 1.3 m above the hands.
        CarryTestWorld::ReadFields(marker, {{"clearance", 0.3f}});
        for (G grade : c.items) rig.stack->AcceptResource(*w.Take(ResourceType::Copper, grade));
        w.Frames(1);
        const engine::Vec3 hands = rig.stack->GetTransform().Position();
        const engine::Vec3 at = sign.GetTransform().Position();
        EXPECT_NEAR(at.x, hands.x, 1e-4f);
        EXPECT_NEAR(at.y, hands.y + c.top + 0.3f, 1e-4f);
        EXPECT_NEAR(at.z, hands.z, 1e-4f);
    }
}

// A taller item on top raises the sign by its own height.
TEST(StackTopMarker, FollowsTheHeightOfTheTopItem) {
    // At 0.5 m this item is taller than the 0.2 m copper chunk, so a marker that multiplied the
    // item count by one fixed height would miss.
    const ItemKind tall{ResourceType::Ruby, ResourceGradeType::OreClean, ResourceRaceType::Gem, 0.5f};
    CarryTestWorld w({{ResourceType::Copper, ResourceGradeType::Ore, ResourceRaceType::Ore}, tall});
    PlayerRig rig(w);
    rig.stack->SetCapacity(5);
    engine::GameObject& sign = w.world.GetScene().CreateObject("Sign");
    sign.AddComponent<Kestrova::StackTopMarker>().SetStack(*rig.stack);
    rig.stack->AcceptResource(*w.Take(ResourceType::Copper, ResourceGradeType::Ore));
    rig.stack->AcceptResource(*w.Take(ResourceType::Ruby, ResourceGradeType::OreClean));
    w.Frames(1);
    // Copper 0.2, ruby 0.5 and clearance 0.4 put the sign 1.1 m above the hands.
    EXPECT_NEAR(sign.GetTransform().Position().y, rig.stack->GetTransform().Position().y + 0.2f + 0.5f + 0.4f, 1e-4f)
        << "0.4 m is the default clearance";
}

TEST(StackTopMarker, TurnsToTheMainCameraWhenAsked) {
    CarryTestWorld w;
    PlayerRig rig(w);
    engine::GameObject& eye = w.world.GetScene().CreateObject("Camera");
    eye.GetTransform().SetRotation(engine::math::FromEuler({54.f, 20.f, 0.f}));
    CarryTestWorld::ReadFields(eye.AddComponent<engine::Camera>(), {{"isMain", true}});
    engine::GameObject& sign = w.world.GetScene().CreateObject("Sign");
    // As a child of the player, the sign inherits the player's turn, which gives the camera option
    // something to undo.
    sign.GetTransform().SetParent(&rig.player->GetTransform(), false);
    auto& marker = sign.AddComponent<Kestrova::StackTopMarker>();
    marker.SetStack(*rig.stack);
    rig.Hold(engine::Key::D); // the player turns to the right, and the sign with it
    w.Frames(30);
    // Checked while the option is still off: a sign that already matched the camera here would
    // make the last expectation pass for nothing.
    EXPECT_GT(engine::math::Angle(sign.GetTransform().Rotation(), eye.GetTransform().Rotation()), 30.f);
    CarryTestWorld::ReadFields(marker, {{"faceCamera", true}});
    w.Frames(1);
    EXPECT_LT(engine::math::Angle(sign.GetTransform().Rotation(), eye.GetTransform().Rotation()), 0.1f);
}
