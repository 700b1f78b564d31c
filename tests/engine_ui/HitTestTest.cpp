/*
 * Taps a small canvas at chosen pixels and checks which button answers, then checks how group
 * alpha reaches the draw list. TwoButtons lays out an overlapping pair whose onClick handlers
 * count clicks, so a test can compare what Tap returned with what was really clicked. The tests
 * change one property at a time, such as interactable, blocksRaycasts, rotation or active state,
 * and tap the same points again.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

// Two overlapping buttons (Front drawn over Back) and a label on Front.
struct TwoButtons : UiWorld {
    Button* back = nullptr;
    Button* front = nullptr;
    int backClicks = 0, frontClicks = 0;

    // Front spans 200 to 600 on both axes, so it shares 200 to 400 with Back. The label's
    // rectangle is relative to Front and lands at 400 to 600 on screen. The handlers capture this,
    // so the counters belong to this one object.
    TwoButtons() {
        back = &AddButton("Back", Root(), {{0.f, 0.f}, {400.f, 400.f}});
        front = &AddButton("Front", Root(), {{200.f, 200.f}, {400.f, 400.f}});
        Place("Label", front->GetTransform(), {{200.f, 200.f}, {200.f, 200.f}}).GetGameObject().AddComponent<Text>().text = "Buy";
        back->onClick.Subscribe([this] { ++backClicks; });
        front->onClick.Subscribe([this] { ++frontClicks; });
    }

    // Which button a tap clicked, by name ("" for none).
    std::string TapName(Vec2 point) {
        Button* b = ui->Tap(point);
        return b ? b->GetGameObject().Name() : "";
    }
};

} // namespace

TEST(UiHitTest, TapClicksTheTopmostInteractableButton) {
    struct TapCase {
        Vec2 point;
        const char* expected;
    };
    const TapCase cases[] = {
        {{100.f, 100.f}, "Back"},  // only Back there
        {{300.f, 300.f}, "Front"}, // both: Front is drawn on top
        {{500.f, 500.f}, "Front"}, // on the label, which lets the tap reach its button
        {{700.f, 700.f}, ""},      // nothing there
    };
    // One world serves the whole table, so the counters add up: one tap reaches Back, two reach
    // Front, and the tap on empty space adds nothing.
    TwoButtons w;
    for (const TapCase& c : cases) EXPECT_EQ(w.TapName(c.point), c.expected) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(w.backClicks, 1);
    EXPECT_EQ(w.frontClicks, 2);
}

TEST(UiHitTest, ButtonsThatRefuseTapsStillCoverWhatLiesBelow) {
    TwoButtons w;
    w.front->interactable = false;
    // An empty name means that Back was not clicked either, although it lies under this point. A
    // disabled button still takes the tap.
    EXPECT_EQ(w.TapName({300.f, 300.f}), "");
    EXPECT_FALSE(w.front->Click());

    // The button's own flag goes back to true so that the next refusal can come from the
    // CanvasGroup alone.
    w.front->interactable = true;
    w.front->GetGameObject().AddComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(w.TapName({300.f, 300.f}), "");

    // A hidden object catches nothing: the tap reaches the button below.
    w.front->GetGameObject().SetActive(false);
    EXPECT_EQ(w.TapName({300.f, 300.f}), "Back");
    EXPECT_EQ(w.frontClicks, 0);
}

TEST(UiHitTest, GroupThatDoesNotBlockLetsTapsThrough) {
    TwoButtons w;
    CanvasGroup& group = w.front->GetGameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(w.TapName({300.f, 300.f}), "Back");
    // This point is outside Back, so once Front lets the tap through there is nothing left to hit.
    EXPECT_EQ(w.TapName({500.f, 500.f}), "");
    group.blocksRaycasts = true;
    EXPECT_EQ(w.TapName({300.f, 300.f}), "Front");
}

TEST(UiHitTest, ScaledAndTurnedButtonsAreHitWhereTheyAreDrawn) {
    UiWorld w;
    Button& b = w.AddButton("Turned", w.Root(), {{400.f, 400.f}, {200.f, 20.f}});
    // Moving the pivot to the middle would shift the bar, so anchoredPosition becomes its centre,
    // (500, 410). The bar still covers x 400 to 600 and y 400 to 420, and now turns and scales
    // about that centre.
    b.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    b.GetComponent<RectTransform>()->anchoredPosition = {500.f, 410.f};
    // After a quarter turn the bar covers about x 490 to 510 and y 310 to 510.
    b.GetTransform().SetLocalRotation(math::FromEuler(Vec3(0.f, 0.f, 90.f)));
    EXPECT_EQ(w.ui->Tap({500.f, 480.f}), &b);  // along the turned bar
    EXPECT_EQ(w.ui->Tap({580.f, 410.f}), nullptr); // where it would be unturned

    b.GetTransform().SetLocalRotation(math::Identity());
    // Half scale shrinks the bar to x 450 to 550, so 560 misses and 540 hits.
    b.GetTransform().SetLocalScale(Vec3(0.5f));
    EXPECT_EQ(w.ui->Tap({560.f, 410.f}), nullptr);
    EXPECT_EQ(w.ui->Tap({540.f, 410.f}), &b);
}

TEST(UiHitTest, ClicksWiredInDataCallTheirMethodAfterCodeHandlers) {
    UiWorld w;
    Button& b = w.AddButton("Buy", w.Root(), {{0.f, 0.f}, {100.f, 100.f}});
    auto& counter = w.Root().GetGameObject().AddComponent<ui_test::MethodCounter>();
    counter.method = "OnBuy";
    b.onClickCalls.push_back({&counter, "OnBuy"});
    // MethodCounter returns false for this name and does not count it, so the total stays at 1 and
    // the tap still succeeds.
    b.onClickCalls.push_back({&counter, "Unknown"});
    // Starting at -1 tells a handler that did not run apart from one that ran before the wired
    // call and saw 0.
    int callsSeenByCode = -1;
    b.onClick.Subscribe([&] { callsSeenByCode = counter.calls; });

    EXPECT_EQ(w.ui->Tap({50.f, 50.f}), &b);
    EXPECT_EQ(callsSeenByCode, 0);
    EXPECT_EQ(counter.calls, 1);
}

TEST(UiCanvasGroup, AlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    UiWorld w;
    RectTransform& screen = w.Place("Screen", w.Root(), {{0.f, 0.f}, {500.f, 500.f}});
    screen.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& card = w.Place("Card", screen.GetTransform(), {{0.f, 0.f}, {100.f, 100.f}});
    CanvasGroup& cardGroup = card.GetGameObject().AddComponent<CanvasGroup>();
    cardGroup.alpha = 0.5f;
    Image& icon = w.Place("Icon", card.GetTransform(), {{0.f, 0.f}, {50.f, 50.f}}).GetGameObject().AddComponent<Image>();
    icon.color = {1.f, 0.f, 0.f, 0.8f};

    // Icon is the sole Image in this world, so the last item is its own. The -1 stands for an
    // empty list, which no real alpha could be mistaken for.
    auto iconAlpha = [&] {
        const UiDrawList& list = w.ui->BuildDrawList(1080.f, 1920.f);
        return list.items.empty() ? -1.f : list.items.back().color.w;
    };
    // Screen and Card each halve the icon's own 0.8, giving 0.2. Once Card ignores its parents,
    // its own half remains and the result is 0.4.
    EXPECT_FLOAT_EQ(iconAlpha(), 0.8f * 0.25f);
    cardGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(iconAlpha(), 0.8f * 0.5f);
    cardGroup.alpha = 0.f; // fully faded elements are left out of the draw list
    EXPECT_FLOAT_EQ(iconAlpha(), -1.f);
}
