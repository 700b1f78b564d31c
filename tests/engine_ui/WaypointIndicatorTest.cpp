/*
 * Checks where a waypoint marker goes for targets in view, off to the side and behind the camera,
 * and how it then appears in the draw list. WaypointWorld moves the target and asks the indicator
 * for a placement directly, with no draw list involved. The second test goes through
 * BuildDrawList, so it also covers sprite, size, rotation and order among canvases.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/WaypointIndicator.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

// Wide and short, so that the side edges and the top and bottom edges lie at different distances
// from the centre.
constexpr Vec2 kScreen{1000.f, 500.f};
// The default 64 pixel margin on a screen whose shorter side is 500.
constexpr float kMargin = 64.f * 500.f / 1080.f;

struct WaypointWorld : UiWorld {
    Camera* camera = nullptr;
    GameObject* target = nullptr;
    WaypointIndicator* indicator = nullptr;

    WaypointWorld() : UiWorld(kScreen) {
        camera = &AddCamera();
        target = &world.GetScene().CreateObject("Target");
        // Like a tutorial step, the indicator rides on its target as a child.
        indicator = &world.GetScene().CreateObject("Waypoint", &target->GetTransform()).AddComponent<WaypointIndicator>();
    }

    // The parameter hides the world member inside this method. The indicator is a child of the
    // target, so moving the target is enough to move it too.
    WaypointPlacement PlaceAt(Vec3 world) {
        target->GetTransform().SetPosition(world);
        return indicator->Place(camera->Projection());
    }
};

} // namespace

TEST(UiWaypoint, SitsOnTheTargetOrClampsToTheScreenEdgeTowardsIt) {
    struct WaypointCase {
        const char* name;
        Vec3 target;
        bool onScreen;
        Vec2 position;
        float angle;
    };
    // Angles are in degrees with y pointing down: 0 is right, 90 is down and -90 is up. For "down
    // left" the marker goes diagonally from (500, 250) until it is 250 - 29.63 = 220.37 lower, so
    // x becomes 279.63. A target behind the camera must keep its true side, as a plain division by
    // its negative depth would mirror it to the left. Straight behind gives no direction at all,
    // and the bottom edge is used.
    const WaypointCase cases[] = {
        {"in view", {0.f, 0.f, 10.f}, true, {500.f, 250.f}, 90.f},
        {"far right", {100.f, 0.f, 10.f}, false, {1000.f - kMargin, 250.f}, 0.f},
        {"far up", {0.f, 100.f, 10.f}, false, {500.f, kMargin}, -90.f},
        // 45 degrees down-left on screen: the bottom edge is reached first.
        {"down left", {-100.f, -100.f, 10.f}, false, {500.f - (250.f - kMargin), 500.f - kMargin}, 135.f},
        // On screen but inside the margin counts as off screen.
        {"in the margin", {11.5f, 0.f, 10.f}, false, {1000.f - kMargin, 250.f}, 0.f},
        {"behind, to the right", {10.f, 0.f, -10.f}, false, {1000.f - kMargin, 250.f}, 0.f},
        {"straight behind", {0.f, 0.f, -10.f}, false, {500.f, 500.f - kMargin}, 90.f},
    };
    WaypointWorld w;
    for (const WaypointCase& c : cases) {
        // The cases share one world, so a placement must depend on the target's present position
        // and not on the one before.
        const WaypointPlacement p = w.PlaceAt(c.target);
        EXPECT_EQ(p.onScreen, c.onScreen) << c.name;
        EXPECT_NEAR(p.position.x, c.position.x, 1e-2f) << c.name;
        EXPECT_NEAR(p.position.y, c.position.y, 1e-2f) << c.name;
        EXPECT_NEAR(p.angleDegrees, c.angle, 1e-3f) << c.name;
    }
}

TEST(UiWaypoint, DrawnAsTheArrowOffScreenBetweenWorldAndScreenCanvases) {
    WaypointWorld w;
    // Far to the right, the same position as in the table above, so the arrow sits at the right
    // edge with no rotation.
    w.target->GetTransform().SetPosition({100.f, 0.f, 10.f});
    Image& hud = w.Place("Hud", w.Root(), {{0.f, 0.f}, {10.f, 10.f}}).GetGameObject().AddComponent<Image>();
    GameObject& board = w.world.GetScene().CreateObject("Board");
    board.GetTransform().SetPosition({0.f, 0.f, 10.f});
    board.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    board.GetTransform().SetLocalScale(Vec3(0.01f));
    w.Place("Sign", board.GetTransform(), {{0.f, 0.f}, {10.f, 10.f}}).GetGameObject().AddComponent<Image>();

    const UiDrawList& list = w.ui->BuildDrawList(kScreen.x, kScreen.y);
    // The order is the world-space sign, then the indicator, then the screen-space HUD, although
    // the HUD's element was created before the sign.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].source->Name(), "Sign");
    EXPECT_EQ(list.items[2].source, &hud.GetGameObject());
    const UiDrawItem& arrow = list.items[1];
    EXPECT_EQ(arrow.source, &w.indicator->GetGameObject());
    EXPECT_EQ(arrow.sprite, w.ui->Sprites().Find("arrow"));
    EXPECT_FLOAT_EQ(arrow.rotationDegrees, 0.f);
    // 96 units scaled like the margin, about 44.4 pixels.
    const float side = 96.f * 500.f / 1080.f;
    EXPECT_NEAR(arrow.rect.size.x, side, 1e-3f);
    EXPECT_NEAR(arrow.rect.Center().x, 1000.f - kMargin, 1e-2f);

    // In view it shows the on-screen sprite, unturned, on the target.
    w.target->GetTransform().SetPosition({0.f, 0.f, 10.f});
    // The neighbours have not changed, so the marker is still the second item.
    const UiDrawItem& marker = w.ui->BuildDrawList(kScreen.x, kScreen.y).items.at(1);
    EXPECT_EQ(marker.sprite, w.ui->Sprites().Find("circle"));
    EXPECT_NEAR(marker.rect.Center().y, 250.f, 1e-2f);

    w.indicator->showOnScreen = false;
    // With the target in view and showOnScreen off, just Sign and Hud remain.
    EXPECT_EQ(w.ui->BuildDrawList(kScreen.x, kScreen.y).items.size(), 2u);
    // Turned on again so that the next missing item is due to the inactive object and not to this
    // flag.
    w.indicator->showOnScreen = true;
    w.indicator->GetGameObject().SetActive(false);
    EXPECT_EQ(w.ui->BuildDrawList(kScreen.x, kScreen.y).items.size(), 2u);
}
