#include <cmath>

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

constexpr Vec2 kScreen{1000.f, 500.f};

// A 200 x 100 canvas scaled to 2 x 1 world units, 10 units in front of the main camera,
// with a button covering it and a label in its top-left quarter.
struct WorldCanvas : UiWorld {
    Canvas* board = nullptr;
    Button* button = nullptr;
    RectTransform* label = nullptr;

    WorldCanvas() : UiWorld(kScreen) {
        AddCamera();
        GameObject& o = world.GetScene().CreateObject("Board");
        o.GetTransform().SetPosition({0.f, 0.f, 10.f});
        o.GetTransform().SetLocalScale(Vec3(0.01f));
        o.AddComponent<RectTransform>().sizeDelta = {200.f, 100.f};
        board = &o.AddComponent<Canvas>();
        board->renderMode = CanvasRenderMode::WorldSpace;
        button = &AddButton("Counter", o.GetTransform(), {{0.f, 0.f}, {200.f, 100.f}});
        label = &Place("Label", button->GetTransform(), {{0.f, 0.f}, {100.f, 50.f}});
        Text& text = label->GetGameObject().AddComponent<Text>();
        text.text = "3/5";
        text.fontSize = 50.f;
    }
};

// Pixels per world unit at distance 10 for a 60 degree lens on a 500 pixel tall screen.
const float kPixelsPerUnit = 250.f / (10.f * std::tan(glm::radians(30.f)));

} // namespace

TEST(UiWorldCanvas, ElementsAreProjectedThroughTheCamera) {
    WorldCanvas w;
    w.ui->Layout();
    const UiRect& rect = w.button->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.Center().x, 500.f, 1e-2f);
    EXPECT_NEAR(rect.Center().y, 250.f, 1e-2f);
    EXPECT_NEAR(rect.size.x, 2.f * kPixelsPerUnit, 1e-2f);
    EXPECT_NEAR(rect.size.y, kPixelsPerUnit, 1e-2f);

    // Canvas y runs down while the world's runs up: the top-left quarter stays top left.
    const UiRect& quarter = w.label->ScreenRect();
    EXPECT_NEAR(quarter.Max().x, 500.f, 1e-2f);
    EXPECT_NEAR(quarter.Max().y, 250.f, 1e-2f);

    const UiDrawList& list = w.ui->BuildDrawList(kScreen.x, kScreen.y);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_NEAR(list.items[1].fontSize, 50.f * 0.01f * kPixelsPerUnit, 1e-2f);

    // Moving the canvas behind the camera hides it.
    w.board->GetTransform().SetPosition({0.f, 0.f, -10.f});
    EXPECT_TRUE(w.ui->BuildDrawList(kScreen.x, kScreen.y).items.empty());
}

TEST(UiWorldCanvas, WorldButtonsTakeTapsUnlessScreenSpaceCoversThem) {
    WorldCanvas w;
    EXPECT_EQ(w.ui->Tap({500.f, 250.f}), w.button);
    EXPECT_EQ(w.ui->Tap({500.f, 350.f}), nullptr);

    Button& overlay = w.AddButton("Overlay", w.Root(), {{0.f, 0.f}, {1000.f, 500.f}});
    EXPECT_EQ(w.ui->Tap({500.f, 250.f}), &overlay);
    const UiDrawList& list = w.ui->BuildDrawList(kScreen.x, kScreen.y);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items.back().source, &overlay.GetGameObject()); // screen space is drawn over the world
}

TEST(UiWorldCanvas, NearerWorldCanvasesAreDrawnOverFartherOnes) {
    WorldCanvas w;
    GameObject& near = w.world.GetScene().CreateObject("Near");
    near.GetTransform().SetPosition({0.f, 0.f, 5.f});
    near.GetTransform().SetLocalScale(Vec3(0.01f));
    near.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    Button& front = w.AddButton("Front", near.GetTransform(), {{0.f, 0.f}, {100.f, 100.f}});

    std::vector<Canvas*> order = w.ui->CanvasesInDrawOrder(kScreen);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], w.board);
    EXPECT_EQ(order[1], near.GetComponent<Canvas>());
    EXPECT_EQ(order[2], w.canvas);
    EXPECT_EQ(w.ui->Tap({500.f, 250.f}), &front);

    near.GetComponent<Canvas>()->sortingOrder = -1; // the sorting order comes first
    EXPECT_EQ(w.ui->CanvasesInDrawOrder(kScreen).front(), near.GetComponent<Canvas>());
}
