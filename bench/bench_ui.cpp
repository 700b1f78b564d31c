// Interface costs per frame. Goal: laying out 200 elements and hit-testing a tap takes at
// most 0.3 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr engine::Vec2 kScreen{1080.f, 1920.f};

// Creates a child rectangle and returns it, so that the caller can add a graphic to its object or
// use its transform as the parent of further rectangles.
engine::RectTransform& AddRect(engine::World& world, const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
    auto& rect = world.GetScene().CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// An upgrade screen of 25 cards, each with eight graphics: panel, icon, title, button with
// a price label, and a progress slider with its bar, fill and handle.
void BuildUpgradeScreen(engine::World& world) {
    engine::GameObject& root = world.GetScene().CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& screen = AddRect(world, "Screen", root.GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 1800.f});
    screen.GetGameObject().AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 25; ++i) {
        // Lays the cards out in five columns 200 apart and five rows 340 apart, centred on the
        // screen rectangle. Card 7 is in column 2, row 1, at (0, -340); the corners lie at (-400,
        // -680) and (400, 680). With cards of 190 by 330, a gap of 10 remains between neighbours.
        const engine::Vec2 cell{static_cast<float>(i % 5) * 200.f - 400.f, static_cast<float>(i / 5) * 340.f - 680.f};
        auto& card = AddRect(world, "Card", screen.GetTransform(), {0.5f, 0.5f}, cell, {190.f, 330.f});
        card.GetGameObject().AddComponent<engine::Image>().sprite = "panel";
        AddRect(world, "Icon", card.GetTransform(), {0.5f, 0.f}, {0.f, 80.f}, {120.f, 120.f})
            .GetGameObject().AddComponent<engine::Image>().sprite = "gem";
        AddRect(world, "Title", card.GetTransform(), {0.5f, 0.f}, {0.f, 170.f}, {180.f, 40.f})
            .GetGameObject().AddComponent<engine::Text>().text = "Speed";

        auto& button = AddRect(world, "Buy", card.GetTransform(), {0.5f, 1.f}, {0.f, -40.f}, {170.f, 60.f});
        button.GetGameObject().AddComponent<engine::Image>().sprite = "button";
        button.GetGameObject().AddComponent<engine::Button>();
        AddRect(world, "Price", button.GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 50.f})
            .GetGameObject().AddComponent<engine::Text>().text = "<sprite index=0>1.25k";

        auto& bar = AddRect(world, "Progress", card.GetTransform(), {0.5f, 1.f}, {0.f, -100.f}, {170.f, 16.f});
        bar.GetGameObject().AddComponent<engine::Image>().sprite = "rounded_box";
        auto& slider = bar.GetGameObject().AddComponent<engine::Slider>();
        // Fill starts with no size and Handle with no height; both are handed to the slider below
        // as the parts that show its value.
        auto& fill = AddRect(world, "Fill", bar.GetTransform(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
        fill.GetGameObject().AddComponent<engine::Image>().sprite = "rounded_box";
        auto& handle = AddRect(world, "Handle", bar.GetTransform(), {0.f, 0.f}, {0.f, 0.f}, {16.f, 0.f});
        handle.GetGameObject().AddComponent<engine::Image>().sprite = "circle";
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        // Set after both parts are assigned. The values run from 0 to 0.96, so no two cards show
        // the same progress.
        slider.SetValueWithoutNotify(static_cast<float>(i) / 25.f);
    }
}

struct UiBench {
    engine::World world;
    // Initialised from the world, so the world must stay declared above it.
    engine::UiSystem& ui = engine::UiSystem::Of(world);
    UiBench() {
        // The camera system gets the same screen size as the layout, and gets it before the
        // elements are built and laid out.
        engine::CameraSystem::Of(world).SetScreenSize(kScreen);
        BuildUpgradeScreen(world);
        // This first layout lets the element count be checked before any timing, and it is the one
        // the draw list benchmark works from, as that never calls Layout itself.
        ui.Layout(kScreen);
    }
};

void BM_UiLayoutAndHitTest200Elements(benchmark::State& state) {
    UiBench bench;
    // Keeps the count in the benchmark's name true: 25 cards with 8 graphics each make 200, while
    // the canvas root and the screen rectangle carry none. After the error the loop below runs no
    // pass, so a changed screen yields no misleading time.
    if (bench.ui.Elements().size() != 200) state.SkipWithError("the screen should have 200 graphics");
    // A button, a label over a button, a slider and empty space.
    const std::array<engine::Vec2, 4> taps{engine::Vec2{540.f, 300.f}, engine::Vec2{140.f, 430.f},
                                           engine::Vec2{540.f, 1500.f}, engine::Vec2{5.f, 5.f}};
    std::size_t turn = 0;
    for (auto _ : state) {
        bench.ui.Layout(kScreen);
        // The taps take turns, so the reported time is an average over hits and a miss and not the
        // cost of one lucky position. The layout is redone before each tap, though nothing has
        // moved since the last one.
        benchmark::DoNotOptimize(bench.ui.ButtonAt(taps[turn++ % taps.size()]));
    }
}
BENCHMARK(BM_UiLayoutAndHitTest200Elements)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList200Elements(benchmark::State& state) {
    UiBench bench;
    // Only the building of the list is timed; handing over the pointer to its items keeps the
    // compiler from dropping the work.
    for (auto _ : state) benchmark::DoNotOptimize(bench.ui.BuildDrawList(kScreen.x, kScreen.y).items.data());
}
BENCHMARK(BM_UiDrawList200Elements)->Unit(benchmark::kMicrosecond);

} // namespace
