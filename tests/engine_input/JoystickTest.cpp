/*
 * Tests steering input in layers: the joystick model alone, key state and key directions, and the
 * Joystick component inside a World. The model tests pass pointer events straight to the stick.
 * The component tests feed the InputSystem's state instead and then call Tick, which is when the
 * events reach the joystick. Screen positions have y growing downwards, while directions have y
 * pointing up the screen, so the sign flips in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/JoystickModel.h"
#include "engine/input/KeyboardSteering.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(JoystickModel, DragGivesTheHandleOffsetOverTheRadius) {
    struct Case {
        const char* name;
        Vec2 to;
        Vec2 expected;
    };
    // Down at (500, 1000); radius 100; dead zone 0.1. Screen y grows downwards.
    const Case cases[] = {
        {"right half way", {550.f, 1000.f}, {0.5f, 0.f}},
        {"up the screen is forward", {500.f, 925.f}, {0.f, 0.75f}},
        {"past the rim is clamped", {500.f, 1400.f}, {0.f, -1.f}},
        {"diagonal past the rim", {700.f, 800.f}, {0.70710677f, 0.70710677f}},
        {"inside the dead zone", {505.f, 1005.f}, {0.f, 0.f}},
    };
    // For 550 the offset is 50 of a radius of 100, giving 0.5. That value is not rescaled for the
    // dead zone, which just cuts small offsets to zero: (5, 5) has a length of about 7.1, or 0.071
    // of the radius, below 0.1. Offsets past the rim are shortened to length 1 and keep their
    // direction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh stick for each case, since one that still held touch 7 from the case before
        // would affect the next.
        JoystickModel stick({.radius = 100.f, .deadZone = 0.1f});
        ASSERT_TRUE(stick.PointerDown(7, {500.f, 1000.f}));
        stick.PointerMove(7, c.to);
        ExpectNear(stick.Direction(), c.expected);
    }
}

TEST(JoystickModel, OnlyItsOwnTouchMovesIt) {
    JoystickModel stick({.radius = 100.f, .areaMin = {0.f, 500.f}, .areaMax = {1080.f, 1920.f}});
    // The area starts at y 500, so a touch at y 100 is refused and the stick stays free for the
    // next one.
    EXPECT_FALSE(stick.PointerDown(1, {500.f, 100.f})); // above its area
    ASSERT_TRUE(stick.PointerDown(2, {500.f, 1000.f}));
    EXPECT_FALSE(stick.PointerDown(3, {600.f, 1000.f})); // a second finger
    // Finger 3 was refused, so its moves must not shift the handle that finger 2 owns.
    stick.PointerMove(3, {700.f, 1000.f});
    ExpectNear(stick.Direction(), {0.f, 0.f});
    stick.PointerMove(2, {550.f, 1000.f});
    ExpectNear(stick.Direction(), {0.5f, 0.f});
    // Lifting the refused finger must not release the stick either; ownership goes by touch id.
    stick.PointerUp(3);
    EXPECT_TRUE(stick.HasTouch());
    stick.PointerUp(2);
    EXPECT_FALSE(stick.HasTouch());
    ExpectNear(stick.Direction(), {0.f, 0.f});
}

TEST(JoystickModel, DroppedTouchMovesNothingAndANewTouchIsTaken) {
    JoystickModel stick({.radius = 100.f});
    stick.PointerDown(1, {500.f, 1000.f});
    stick.PointerMove(1, {600.f, 1000.f});
    stick.DropTouch();
    EXPECT_FALSE(stick.HasTouch());
    // Finger 1 has not been lifted, but after the drop its moves no longer count. Steering again
    // takes a new press.
    stick.PointerMove(1, {400.f, 1000.f});
    ExpectNear(stick.Direction(), {0.f, 0.f});
    EXPECT_TRUE(stick.PointerDown(2, {100.f, 100.f}));
    // Without a fixed centre the base moves to wherever the new touch lands.
    EXPECT_EQ(stick.BasePosition(), Vec2(100.f, 100.f));
}

TEST(JoystickModel, DisabledStickTakesNoTouch) {
    JoystickModel stick;
    stick.PointerDown(1, {500.f, 1000.f});
    stick.SetEnabled(false);
    // Disabling lets go of the current touch at once, and enabling does not bring it back.
    EXPECT_FALSE(stick.HasTouch());
    EXPECT_FALSE(stick.PointerDown(2, {500.f, 1000.f}));
    stick.SetEnabled(true);
    EXPECT_TRUE(stick.PointerDown(2, {500.f, 1000.f}));
}

TEST(JoystickModel, FixedStickKeepsItsCentre) {
    JoystickModel stick({.radius = 100.f, .floating = false, .fixedCenter = {200.f, 1700.f}});
    stick.PointerDown(1, {250.f, 1700.f});
    // The centre stays at (200, 1700), so pressing 50 to its right steers at once: 50 / 100 = 0.5.
    // A floating stick would start from zero here.
    ExpectNear(stick.Direction(), {0.5f, 0.f});
    ExpectNear(stick.HandlePosition(), {250.f, 1700.f});
}

TEST(InputState, PressesLastOneFrame) {
    InputState input;
    input.KeyDown(Key::S);
    // Key events are collected between frames, and BeginFrame turns them into the pressed, held
    // and released state for the coming frame.
    input.BeginFrame();
    EXPECT_TRUE(input.WasKeyPressed(Key::S));
    EXPECT_TRUE(input.IsKeyHeld(Key::S));
    // The key is already held, so a repeated down event must not read as a second press.
    input.KeyDown(Key::S); // the platform's key repeat
    input.BeginFrame();
    EXPECT_FALSE(input.WasKeyPressed(Key::S));
    EXPECT_TRUE(input.IsKeyHeld(Key::S));
    input.KeyUp(Key::S);
    input.BeginFrame();
    EXPECT_TRUE(input.WasKeyReleased(Key::S));
    EXPECT_FALSE(input.IsKeyHeld(Key::S));
    // A tap between two frames still reads as a press in the next one.
    input.KeyDown(Key::P);
    input.KeyUp(Key::P);
    input.BeginFrame();
    EXPECT_TRUE(input.WasKeyPressed(Key::P));
    // Press and release fall into the same frame, so the key reads as pressed while it is no
    // longer held.
    EXPECT_FALSE(input.IsKeyHeld(Key::P));
}

TEST(InputState, KeysByName) {
    EXPECT_EQ(KeyFromName("S"), Key::S);
    // Single letters are accepted in lower case too, and a name that matches no key gives Unknown.
    EXPECT_EQ(KeyFromName("p"), Key::P);
    EXPECT_EQ(KeyFromName("Up"), Key::Up);
    EXPECT_EQ(KeyFromName("F12"), Key::F12);
    EXPECT_EQ(KeyFromName("Nope"), Key::Unknown);
    EXPECT_EQ(KeyName(Key::LeftShift), "LeftShift");
}

TEST(KeyboardSteering, ArrowsAndWasd) {
    struct Case {
        const char* name;
        std::vector<Key> held;
        bool wasd;
        Vec2 expected;
    };
    const Case cases[] = {
        {"nothing", {}, true, {0.f, 0.f}},
        {"W forward", {Key::W}, true, {0.f, 1.f}},
        {"down arrow", {Key::Down}, true, {0.f, -1.f}},
        {"diagonal has length 1", {Key::Left, Key::Up}, true, {-0.70710677f, 0.70710677f}},
        {"opposite keys cancel", {Key::A, Key::Right}, true, {0.f, 0.f}},
        {"letters off", {Key::W, Key::D}, false, {0.f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputState input;
        for (Key k : c.held) input.KeyDown(k);
        input.BeginFrame();
        ExpectNear(KeyboardDirection(input, c.wasd), c.expected);
        // Opposite keys cancel the direction but still count as held, so this cannot be derived
        // from the vector. The expected value works because the one case with letters off holds
        // letters alone; an arrow key in such a case would need a different expectation.
        EXPECT_EQ(AnySteeringKeyHeld(input, c.wasd), c.wasd && !c.held.empty());
    }
}

// A control above the joystick that claims touches in its rectangle.
struct FakeButton : PointerHandler {
    int taps = 0;
    // Returning true claims the touch, so handlers asked later do not get it. Touches at y 300 or
    // below that on the screen are passed on.
    bool OnPointerDown(const PointerEvent& e) override { return e.position.y < 300.f; }
    void OnPointerUp(const PointerEvent&) override { ++taps; }
};

class JoystickComponent : public ::testing::Test {
protected:
    void SetUp() override {
        // Both pointers refer to objects that the world owns, so they are valid as long as the
        // fixture's world is.
        joystick = &world.GetScene().CreateObject("Joystick").AddComponent<Joystick>();
        joystick->SetSettings({.radius = 100.f});
        input = &world.GetOrAddSystem<InputSystem>();
    }
    InputState& Feed() { return input->State(); }

    World world;
    Joystick* joystick = nullptr;
    InputSystem* input = nullptr;
};

TEST_F(JoystickComponent, TouchesReachTheStickThroughTheWorld) {
    Feed().PointerDown(0, {500.f, 1000.f});
    // The finger moves 100 up the screen with a radius of 100, which is full deflection forward.
    Feed().PointerMove(0, {500.f, 900.f});
    world.Tick(kFrame);
    EXPECT_TRUE(joystick->HasInput());
    ExpectNear(joystick->Direction(), {0.f, 1.f});
    Feed().PointerUp(0, {500.f, 900.f});
    world.Tick(kFrame);
    EXPECT_FALSE(joystick->HasInput());
}

TEST_F(JoystickComponent, InterfaceControlsAreAskedFirst) {
    FakeButton button;
    input->Pointers().Add(button, PointerPriority::Interface);
    Feed().PointerDown(0, {500.f, 200.f}); // on the button
    // Down and up are fed before the same tick, so a quick tap must reach the button as both
    // events and in order.
    Feed().PointerUp(0, {500.f, 200.f});
    Feed().PointerDown(1, {500.f, 1000.f}); // below it
    world.Tick(kFrame);
    EXPECT_EQ(button.taps, 1);
    EXPECT_TRUE(joystick->HasTouch());
    // The button is a local registered by reference, while the fixture's world lives on after the
    // test body. It has to be taken out before it goes out of scope.
    input->Pointers().Remove(button);
}

TEST_F(JoystickComponent, KeysSteerWhenNoTouchDoes) {
    Feed().KeyDown(Key::D);
    world.Tick(kFrame);
    EXPECT_TRUE(joystick->HasInput());
    EXPECT_FALSE(joystick->HasTouch());
    ExpectNear(joystick->Direction(), {1.f, 0.f});
    // A touch takes over from the keys.
    Feed().PointerDown(0, {500.f, 1000.f});
    Feed().PointerMove(0, {500.f, 1050.f});
    world.Tick(kFrame);
    // The drag of 50 downwards gives y -0.5. D is still held, but it adds nothing to x while a
    // touch steers.
    ExpectNear(joystick->Direction(), {0.f, -0.5f});
}

TEST_F(JoystickComponent, DroppedKeysCountAgainOnlyAfterRelease) {
    Feed().KeyDown(Key::Up);
    world.Tick(kFrame);
    // Drops the held keys as well as a touch, and takes effect without waiting for a tick.
    joystick->DropTouch();
    EXPECT_FALSE(joystick->HasInput());
    world.Tick(kFrame);
    EXPECT_FALSE(joystick->HasInput()); // still held: still dropped
    Feed().KeyUp(Key::Up);
    // This tick lets the joystick see the key up, which ends the drop. The new press that follows
    // then counts.
    world.Tick(kFrame);
    Feed().KeyDown(Key::Up);
    world.Tick(kFrame);
    EXPECT_TRUE(joystick->HasInput());
}

TEST_F(JoystickComponent, DisabledStickIgnoresTouchesAndKeys) {
    Feed().PointerDown(0, {500.f, 1000.f});
    Feed().KeyDown(Key::W);
    world.Tick(kFrame);
    joystick->SetEnabled(false);
    // Input goes away as soon as the stick is disabled, although touch 0 and the W key are both
    // still down.
    EXPECT_FALSE(joystick->HasInput());
    Feed().PointerMove(0, {600.f, 1000.f});
    Feed().PointerDown(1, {500.f, 1000.f});
    world.Tick(kFrame);
    EXPECT_FALSE(joystick->HasInput());
    ExpectNear(joystick->Direction(), {0.f, 0.f});
    joystick->SetEnabled(true);
    // Uses a new id because touches 0 and 1 were never lifted. A press made after enabling is what
    // the stick takes.
    Feed().PointerDown(2, {500.f, 1000.f});
    world.Tick(kFrame);
    EXPECT_TRUE(joystick->HasTouch());
}

} // namespace
