/*
 * Checks the path from anchors, pivots and scales to pixel rectangles, and from there to draw
 * order. Most tests set RectTransform fields, run Layout and then compare ScreenRect, which is in
 * pixels, with ComputeRect or ComputeSize, which leave scaling out. Pixel coordinates start at the
 * top left with y growing downwards. The last test builds draw lists from several canvases and
 * compares the order of their sources.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect expected;
};

// The size is the anchor span times the parent's size plus sizeDelta. The pivot sits at the
// matching point between the anchors plus anchoredPosition. For the stretched column on 1080 by
// 1920, the width is 0.5 * 1080 = 540 and the pivot is at x 540 + 30 = 570, so the left edge is
// 570 - 270 = 300. The height is 1920 - 100 = 1820, which leaves 50 above.
const LayoutCase kLayoutCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 50.f}, {{490.f, 935.f}, {100.f, 50.f}}},
    {"top left", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {10.f, 20.f}, {100.f, 50.f}, {{10.f, 20.f}, {100.f, 50.f}}},
    {"bottom right", {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-10.f, -20.f}, {100.f, 50.f}, {{970.f, 1850.f}, {100.f, 50.f}}},
    {"stretched with inset", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-40.f, -40.f}, {{20.f, 20.f}, {1040.f, 1880.f}}},
    {"top bar", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 200.f}, {{0.f, 0.f}, {1080.f, 200.f}}},
    {"pivot at bottom left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 1.f}, {0.f, 0.f}, {100.f, 50.f}, {{540.f, 910.f}, {100.f, 50.f}}},
    {"stretched column", {0.25f, 0.f}, {0.75f, 1.f}, {0.5f, 0.5f}, {30.f, 0.f}, {0.f, -100.f}, {{300.f, 50.f}, {540.f, 1820.f}}},
};

} // namespace

TEST(UiLayout, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    UiWorld w;
    for (const LayoutCase& c : kLayoutCases) {
        // Earlier cases stay in the scene as siblings, so this also shows that siblings do not
        // move one another.
        auto& r = w.world.GetScene().CreateObject(c.name, &w.Root()).AddComponent<RectTransform>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.anchoredPosition;
        r.sizeDelta = c.sizeDelta;
        w.ui->Layout();
        EXPECT_EQ(r.ScreenRect(), c.expected) << c.name;
        // The canvas runs at one pixel per unit and nothing is scaled, so both rectangles must
        // agree.
        EXPECT_EQ(r.ComputeRect(), c.expected) << c.name;
    }
}

TEST(UiLayout, ScaleActsAboutThePivotOnTheWholeSubtree) {
    UiWorld w;
    RectTransform& panel = w.Place("Panel", w.Root(), {{100.f, 100.f}, {200.f, 200.f}});
    panel.pivot = {0.5f, 0.5f};
    panel.anchoredPosition = {200.f, 200.f}; // same rectangle, pivot in the middle
    // Doubling about the centre (200, 200) turns the edges 100 and 300 into 0 and 400.
    panel.GetTransform().SetLocalScale(Vec3(2.f));
    auto& inner = w.world.GetScene().CreateObject("Inner", &panel.GetTransform()).AddComponent<RectTransform>();
    inner.Stretch();
    // The inset is 10 on each side, so Inner is 180 wide and starts at 110. The panel's scale
    // moves that edge to 200 - 90 * 2 = 20 and makes the width 360.
    inner.sizeDelta = {-20.f, -20.f};

    w.ui->Layout();
    EXPECT_EQ(panel.ScreenRect(), (UiRect{{0.f, 0.f}, {400.f, 400.f}}));
    EXPECT_EQ(inner.ScreenRect(), (UiRect{{20.f, 20.f}, {360.f, 360.f}}));
    // Code that sizes elements reads the unscaled rectangle.
    EXPECT_EQ(inner.ComputeSize(), Vec2(180.f, 180.f));
}

TEST(UiLayout, ScreenSpaceCanvasScalesWithTheScreen) {
    struct ScaleCase {
        Vec2 screen;
        float match;
        float expectedScale;
    };
    // The numbers imply a reference of 1080 by 1920. A match of 0 follows the width and 1 follows
    // the height. On 1080 by 960 the ratios are 1 and 0.5, and a match of 0.5 blends them
    // geometrically: the square root of 0.5, about 0.7071, not the average 0.75.
    const ScaleCase cases[] = {
        {{540.f, 960.f}, 0.f, 0.5f},
        {{540.f, 960.f}, 1.f, 0.5f},
        {{1080.f, 960.f}, 0.f, 1.f},
        {{1080.f, 960.f}, 1.f, 0.5f},
        {{1080.f, 960.f}, 0.5f, 0.70710677f},
    };
    for (const ScaleCase& c : cases) {
        // A new world per case gives the canvas its screen size from the start.
        UiWorld w(c.screen);
        w.canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        w.canvas->matchWidthOrHeight = c.match;
        RectTransform& r = w.Place("Badge", w.Root(), {{100.f, 100.f}, {200.f, 100.f}});
        w.ui->Layout();
        EXPECT_FLOAT_EQ(w.canvas->ScaleFactorFor(c.screen), c.expectedScale);
        EXPECT_NEAR(r.ScreenRect().min.x, 100.f * c.expectedScale, 1e-3f);
        EXPECT_NEAR(r.ScreenRect().size.y, 100.f * c.expectedScale, 1e-3f);
        // The canvas scale must not leak into the element's own units, so this rectangle is the
        // same in each case.
        EXPECT_EQ(r.ComputeRect(), (UiRect{{100.f, 100.f}, {200.f, 100.f}}));
    }
}

TEST(UiLayout, DrawOrderFollowsCanvasOrderThenHierarchy) {
    UiWorld w;
    RectTransform& back = w.Place("Back", w.Root(), {{0.f, 0.f}, {10.f, 10.f}});
    back.GetGameObject().AddComponent<Image>();
    RectTransform& child = w.Place("Child", back.GetTransform(), {{0.f, 0.f}, {5.f, 5.f}});
    child.GetGameObject().AddComponent<Image>();
    w.Place("Front", w.Root(), {{0.f, 0.f}, {10.f, 10.f}}).GetGameObject().AddComponent<Image>();

    // Popup is created before Hud but has the higher sortingOrder, so a list in creation order
    // would fail the check.
    GameObject& popupRoot = w.world.GetScene().CreateObject("Popup Canvas");
    popupRoot.AddComponent<Canvas>().sortingOrder = 5;
    w.Place("Popup", popupRoot.GetTransform(), {{0.f, 0.f}, {10.f, 10.f}}).GetGameObject().AddComponent<Image>();
    GameObject& hudRoot = w.world.GetScene().CreateObject("Hud Canvas");
    hudRoot.AddComponent<Canvas>().sortingOrder = 1;
    w.Place("Hud", hudRoot.GetTransform(), {{0.f, 0.f}, {10.f, 10.f}}).GetGameObject().AddComponent<Image>();

    const UiDrawList& list = w.ui->BuildDrawList(1080.f, 1920.f);
    std::vector<std::string> order;
    for (const UiDrawItem& item : list.items) order.push_back(item.source->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Child", "Front", "Hud", "Popup"}));

    // Back carries Child along, so both now draw after Front. The other canvases keep their places
    // because sibling order counts within one canvas.
    back.GetTransform().SetAsLastSibling();
    order.clear();
    for (const UiDrawItem& item : w.ui->BuildDrawList(1080.f, 1920.f).items) order.push_back(item.source->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Front", "Back", "Child", "Hud", "Popup"}));
}
