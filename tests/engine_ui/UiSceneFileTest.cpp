/*
 * Loads a whole screen from JSON and checks that it behaves like one built in code. Type names in
 * the text are looked up in the TypeRegistry, so registration has to come before LoadSceneJson.
 * The test then taps the loaded button, which calls a method on another object through its wired
 * target, and reads the rectangles that the loaded slider gave its parts.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"

#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

using namespace engine;

TEST(UiSceneFile, ScreenLoadsWithWiredClicksAndSliderParts) {
    RegisterUiTypes(TypeRegistry::Global());
    // The scene text refers to MethodCounter by this registered name. Its default method is
    // "Open", which is the one the button's onClickCalls entry asks for.
    TypeRegistry::Global().RegisterComponent<ui_test::MethodCounter>("TestShopScreen");
    World world;
    // The size equals the canvas's referenceResolution, so the scale is 1 and the numbers below
    // are both pixels and canvas units.
    CameraSystem::Of(world).SetScreenSize({1080.f, 1920.f});
    // References are written as object paths, with #Type to pick a component. The button's target
    // is its own ancestor, while the slider names children that come later in the text, so both
    // directions must resolve.
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Main Canvas", "components": [
            {"type": "Canvas", "fields": {"scaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]}},
            {"type": "TestShopScreen"}],
         "children": [
            {"name": "Shop Button", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                     "anchoredPosition": [-20, 20], "sizeDelta": [200, 100]}},
                {"type": "Image", "fields": {"sprite": "button", "color": [0.2, 0.6, 1, 1]}},
                {"type": "Button", "fields": {"onClickCalls": [{"target": "Main Canvas#TestShopScreen", "method": "Open"}]}}],
             "children": [
                {"name": "Label", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Text", "fields": {"text": "<sprite index=0>50", "fontSize": 40, "alignment": "Left"}}]}]},
            {"name": "Progress", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [400, 20]}},
                {"type": "Slider", "fields": {"value": 0.5, "fillRect": "Main Canvas/Progress/Fill", "handleRect": "Main Canvas/Progress/Handle"}}],
             "children": [
                {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}}, {"type": "Image"}]},
                {"name": "Handle", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [20, 0]}}, {"type": "Image"}]}]}]}
    ]})");
    const SceneLoadResult result = LoadSceneJson(world, scene, "test");
    // Stops here on failure, since the lookups below would find nothing to work on.
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.errors, 0);

    UiSystem& ui = UiSystem::Of(world);
    auto* screen = world.GetScene().FindObjectOfType<ui_test::MethodCounter>();
    ASSERT_NE(screen, nullptr);
    // The button hangs from the top right corner: its right edge is 1080 - 20 = 1060 and its top
    // is 20. It covers x 860 to 1060 and y 20 to 120, with its centre at the tapped point.
    EXPECT_EQ(ui.Tap({960.f, 70.f}), world.GetScene().FindObjectOfType<Button>());
    EXPECT_EQ(screen->calls, 1);
    EXPECT_EQ(world.GetScene().FindObjectOfType<Text>()->alignment, TextAlignment::Left);

    const Slider* slider = world.GetScene().FindObjectOfType<Slider>();
    ASSERT_NE(slider->fillRect.Get(), nullptr);
    // The bar is centred, so it covers x 340 to 740 and y 950 to 970. A value of 0.5 fills 200 of
    // its 400 units and puts the handle at 540.
    EXPECT_EQ(slider->fillRect.Get()->ScreenRect(), (UiRect{{340.f, 950.f}, {200.f, 20.f}}));
    EXPECT_FLOAT_EQ(slider->handleRect.Get()->ScreenRect().Center().x, 540.f);
}
