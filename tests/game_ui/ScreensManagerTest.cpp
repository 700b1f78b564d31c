/*
 * Checks which template the screens manager opens for a requested class, where the new screen
 * lands under the main canvas and when it is announced, and what happens when the canvas is absent
 * or doubled. Each test builds its own world, adds templates to the manager's configuration, calls
 * Setup and then opens screens. Failures are read from a null result and from captured log
 * messages. The last test covers a world-space canvas being given its camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/ui/WorldCanvasInitializer.h"
#include "game/ui/screens/BlackoutScreen.h"
#include "game/ui/screens/DownScreenBase.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "ScreensTestWorld.h"

using namespace Kestrova;

namespace {

// OpenScreen takes its class at compile time, so the table's strings are matched to types here. A
// class without a line of its own gives "", the same as a screen that did not open; a new table
// row may therefore need a new line.
std::string OpenedName(ScreensTestWorld& w, const std::string& screenClass) {
    ScreenBase* screen = nullptr;
    if (screenClass == "BlackoutScreen") screen = w.screens->OpenScreen<BlackoutScreen>();
    if (screenClass == "SettingsScreen") screen = w.screens->OpenScreen<SettingsScreen>();
    if (screenClass == "DownScreenBase") screen = w.screens->OpenScreen<DownScreenBase>();
    if (screenClass == "ScreenBase") screen = w.screens->OpenScreen<ScreenBase>();
    return screen ? screen->GetGameObject().Name() : "";
}

} // namespace

// The first template in the list whose root is of the class, or of a class derived from it.
TEST(ScreensManager, OpensTheFirstTemplateOfTheRequestedClass) {
    const struct {
        const char* screenClass;
        const char* opened; // "" nothing
    } cases[] = {
        {"BlackoutScreen", "FirstBlackout(Clone)"},
        {"DownScreenBase", "Panel(Clone)"},
        {"ScreenBase", "Panel(Clone)"}, // any screen: the first listed
        {"SettingsScreen", ""},
    };
    // A new world for each row keeps the child count to that row's screen. For BlackoutScreen the
    // search passes over Panel and stops at FirstBlackout, so SecondBlackout is not opened.
    for (const auto& c : cases) {
        ScreensTestWorld w;
        w.AddScreen("Panel", R"({"type":"DownScreenBase"})");
        w.AddBlackout("FirstBlackout");
        w.AddBlackout("SecondBlackout");
        w.screens->Setup(); // no game screen template: logged, nothing opened
        w.t.Frames(1);
        int pushed = 0;
        // Subscribed after Setup, so that only the opening under test is counted.
        auto counting = w.screens->OnPushScreen.SubscribeScoped([&](ScreenBase&) { ++pushed; });
        EXPECT_EQ(OpenedName(w, c.screenClass), c.opened) << c.screenClass;
        EXPECT_EQ(pushed, std::string(c.opened).empty() ? 0 : 1) << c.screenClass;
        EXPECT_EQ(w.CanvasTransform().ChildCount(), std::string(c.opened).empty() ? 0u : 1u) << c.screenClass;
    }
}

// Every call makes a new screen above the others; the announcement comes after its Setup.
TEST(ScreensManager, EachCallOpensANewScreenLastUnderTheCanvasAndAnnouncesItSetUp) {
    ScreensTestWorld w;
    w.AddScreen("Panel", R"({"type":"DownScreenBase"})");
    w.screens->Setup();
    // The active state is noted inside the handler, at the moment of the announcement; reading it
    // after OpenScreen returned would not show that Setup came first.
    std::vector<bool> activeWhenPushed;
    auto listening = w.screens->OnPushScreen.SubscribeScoped(
        [&](ScreenBase& screen) { activeWhenPushed.push_back(screen.GetGameObject().ActiveSelf()); });
    DownScreenBase* first = w.screens->OpenScreen<DownScreenBase>();
    DownScreenBase* second = w.screens->OpenScreen<DownScreenBase>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // With two children, index 1 is the last one, which puts the second screen above the first.
    EXPECT_EQ(w.CanvasTransform().GetChild(1), &second->GetTransform());
    EXPECT_EQ(activeWhenPushed, (std::vector<bool>{true, true})); // Setup had shown them
}

TEST(ScreensManager, WithoutAMainCanvasNothingOpensAndTheReasonIsLogged) {
    ScreensTestWorld w;
    w.AddBlackout("Blackout");
    // The world's canvas pointer dangles after this, so neither it nor CanvasTransform may be used
    // in the rest of the test.
    w.t.world.GetScene().Destroy(w.canvas->GetGameObject());
    w.t.Frames(1);
    // Capturing starts after the canvas has gone and before Setup, so the messages of both Setup
    // and OpenScreen are caught.
    engine::LogCapture log;
    w.screens->Setup();
    EXPECT_EQ(w.screens->OpenScreen<BlackoutScreen>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no MainCanvas"));
}

// The world's constructor has already made the first canvas, so the one added here is the
// duplicate. The frame lets its removal go through before the lookup.
TEST(MainCanvas, ASecondOneLogsAndRemovesItselfWhileTheFirstStaysRegistered) {
    ScreensTestWorld w;
    engine::LogCapture log;
    engine::GameObject& extra = w.t.world.GetScene().CreateObject("ExtraCanvas");
    extra.AddComponent<MainCanvas>();
    w.t.Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Found many Main Canvases"));
    EXPECT_EQ(w.t.world.GetScene().Find("ExtraCanvas"), nullptr);
    EXPECT_EQ(w.t.mediator->Get<MainCanvas>(), w.canvas);
}

TEST(WorldCanvasInitializer, SeesItsCanvasThroughTheMainCameraFromItsStart) {
    ScreensTestWorld w;
    engine::GameObject& cameraObject = w.t.world.GetScene().CreateObject("Main Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& label = w.t.world.GetScene().CreateObject("ZoneCounter");
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::WorldSpace;
    // The field is filled in after the component is added but before the first frame. That is
    // early enough because the camera is assigned at the component's start, as the null check
    // before the frame and the match after it show.
    label.AddComponent<WorldCanvasInitializer>().canvas = &canvas;
    EXPECT_EQ(canvas.worldCamera.Get(), nullptr);
    w.t.Frames(1);
    EXPECT_EQ(canvas.worldCamera.Get(), &camera);
}
