/*
 * Feeds raw pointer events into InputSystem and ticks the world, to check that the interface gets
 * touches before the joystick does. Events wait in the input state until Tick, so a test decides
 * which of them share a frame. The clicks counter shows what the button received, HasTouch shows
 * what got through to the joystick, and PressedButton shows what a held pointer is tied to.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

constexpr float kFrame = 1.f / 60.f;
// These points match the rectangles in TouchWorld: the button covers 100 to 200 on both axes, the
// panel has the same x range with y 400 to 500, and kNowhere is outside both.
constexpr Vec2 kOnButton{150.f, 150.f};
constexpr Vec2 kOnPanel{150.f, 450.f};
constexpr Vec2 kNowhere{800.f, 1500.f};

// A button and a plain panel over a joystick that takes the whole screen.
struct TouchWorld : UiWorld {
    Button* button = nullptr;
    Joystick* joystick = nullptr;
    int clicks = 0;

    TouchWorld() {
        button = &AddButton("Play", Root(), {{100.f, 100.f}, {100.f, 100.f}});
        button->onClick.Subscribe([this] { ++clicks; });
        // The panel has an Image but no Button, so it can cover the joystick without anything to
        // click.
        Place("Panel", Root(), {{100.f, 400.f}, {100.f, 100.f}}).GetGameObject().AddComponent<Image>();
        joystick = &world.GetScene().CreateObject("Joystick").AddComponent<Joystick>();
    }

    InputState& Feed() { return world.GetOrAddSystem<InputSystem>().State(); }
    void Tick() { world.Tick(kFrame); }
};

} // namespace

TEST(UiPointerInput, ScriptedTapClicksTheButtonAndNeverReachesTheJoystick) {
    TouchWorld w;
    // Press and release arrive within one frame. The click must still be counted, as a quick tap
    // can be shorter than a frame.
    w.Feed().PointerDown(7, kOnButton);
    w.Feed().PointerUp(7, kOnButton);
    w.Tick();
    EXPECT_EQ(w.clicks, 1);

    w.Feed().PointerDown(7, kOnButton);
    w.Tick();
    EXPECT_FALSE(w.joystick->HasTouch());
    EXPECT_EQ(w.ui->PointerInput().PressedButton(7), w.button);
    EXPECT_EQ(w.clicks, 1); // clicked on release
    w.Feed().PointerUp(7, kOnButton);
    w.Tick();
    EXPECT_EQ(w.clicks, 2);
}

TEST(UiPointerInput, ReleaseOffTheButtonDoesNotClick) {
    TouchWorld w;
    w.Feed().PointerDown(0, kOnButton);
    w.Feed().PointerMove(0, kNowhere);
    w.Feed().PointerUp(0, kNowhere);
    w.Tick();
    EXPECT_EQ(w.clicks, 0);
    EXPECT_FALSE(w.joystick->HasTouch()); // the touch stayed with the interface

    // Down on the panel and up on the button is no click either.
    w.Feed().PointerDown(0, kOnPanel);
    w.Feed().PointerUp(0, kOnButton);
    w.Tick();
    EXPECT_EQ(w.clicks, 0);
}

TEST(UiPointerInput, OnlyTouchesOutsideTheInterfaceSteer) {
    TouchWorld w;
    w.Feed().PointerDown(0, kOnPanel);
    w.Tick();
    EXPECT_FALSE(w.joystick->HasTouch());
    // Pointer 0 is still held on the panel here, so the joystick must pick up the second touch
    // while the interface keeps the first.
    w.Feed().PointerDown(1, kNowhere);
    w.Tick();
    EXPECT_TRUE(w.joystick->HasTouch());
}

TEST(UiPointerInput, WorldSpaceDisplaysLetTouchesThroughButWorldButtonsTakeThem) {
    TouchWorld w;
    w.AddCamera();
    GameObject& board = w.world.GetScene().CreateObject("Counter Board");
    board.GetTransform().SetPosition({0.f, 0.f, 10.f});
    board.GetTransform().SetLocalScale(Vec3(0.01f));
    board.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace; // 1 x 1 units, mid-screen
    RectTransform& counter = w.Place("Counter", board.GetTransform(), {{0.f, 0.f}, {100.f, 100.f}});
    counter.GetGameObject().AddComponent<Image>();
    const Vec2 middle{540.f, 960.f};

    w.Feed().PointerDown(0, middle);
    w.Tick();
    EXPECT_TRUE(w.joystick->HasTouch());
    // This release waits for the next Tick. Without it pointer 0 would still hold the joystick and
    // the final HasTouch check would fail.
    w.Feed().PointerUp(0, middle);

    int taps = 0;
    // Adding a Button to the same object is the one change that makes the board take touches
    // instead of passing them on.
    counter.GetGameObject().AddComponent<Button>().onClick.Subscribe([&] { ++taps; });
    w.Feed().PointerDown(1, middle);
    w.Feed().PointerUp(1, middle);
    w.Tick();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(w.joystick->HasTouch());
}

TEST(UiPointerInput, AButtonDestroyedUnderAHeldTouchIsForgotten) {
    TouchWorld w;
    w.Feed().PointerDown(0, kOnButton);
    w.Tick();
    // The pointer is still down at this moment, so the input code has a pressed button that is
    // about to vanish. The test does not use w.button again.
    w.world.GetScene().Destroy(w.button->GetGameObject());
    w.Tick();
    // The frame's closing pass no longer holds the destroyed button.
    EXPECT_EQ(w.ui->ButtonAt(kOnButton), nullptr);
    // The one element left is the panel.
    EXPECT_EQ(w.ui->Elements().size(), 1u);
    EXPECT_EQ(w.ui->PointerInput().PressedButton(0), nullptr);
    // Releasing where the button used to be must not call its handler.
    w.Feed().PointerUp(0, kOnButton);
    w.Tick();
    EXPECT_EQ(w.clicks, 0);
}
