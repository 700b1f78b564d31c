// The small controls on their own: the progress bar's handle and tweens, the price label,
// the label that faces the camera and the money cheat's label.
#include <gtest/gtest.h>

#include <string>

#include "app/Bootstrap.h"
#include "engine/camera/Camera.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/cheats/CheatMoneyButton.h"
#include "game/ui/controls/PriceView.h"
#include "game/ui/controls/ProgressBarSlider.h"
#include "game/ui/controls/RotatorToCamera.h"

using namespace Kestrova;

namespace {

// The fixed step that the tests below pass to the world, so tween times turn into a known number
// of frames.
constexpr float kFrame = 1.f / 60.f;

// A slider, a handle and the bar that drives them, wired by hand instead of from a template. The
// world owns the objects, so the raw pointers are good for as long as this struct lives.
struct BarWorld {
    engine::World world;
    engine::Slider* slider = nullptr;
    engine::GameObject* handle = nullptr;
    ProgressBarSlider* bar = nullptr;

    BarWorld() {
        engine::GameObject& object = world.GetScene().CreateObject("Bar");
        slider = &object.AddComponent<engine::Slider>();
        handle = &world.GetScene().CreateObject("Handle", &object.GetTransform());
        bar = &object.AddComponent<ProgressBarSlider>();
        bar->slider = slider;
        bar->handleObject = handle;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole
        // number does not lose one. 0.05 s gives 3 frames and 0.1 s gives 6.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) world.Tick(kFrame);
    }
};

// The ways a value can be set. Plain calls SetPercent without its second argument, so it covers
// the default as well.
enum class Setter { Immediate, Tweened, Plain, Smooth };

} // namespace

// The handle shows strictly between 5% and 95%, whichever operation sets the value, and it
// changes at the call, before any tween has moved the bar.
TEST(ProgressBarSlider, HandleShowsOnlyStrictlyBetweenTheBounds) {
    const struct {
        // Both bounds are hidden values themselves; 0.0501 and 0.9499 sit just inside them and
        // must show.
        float value;
        bool shown;
    } cases[] = {{0.f, false}, {0.05f, false}, {0.0501f, true}, {0.5f, true}, {0.9499f, true}, {0.95f, false}, {1.f, false}};
    for (Setter setter : {Setter::Immediate, Setter::Tweened, Setter::Plain, Setter::Smooth}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "setter " << static_cast<int>(setter) << ", value " << c.value);
            BarWorld w;
            // Starts in the opposite state, so the check passes only if the call itself switched
            // the handle.
            w.handle->SetActive(!c.shown);
            switch (setter) {
            case Setter::Immediate: w.bar->SetPercent(c.value, true); break;
            case Setter::Tweened: w.bar->SetPercent(c.value, false); break;
            case Setter::Plain: w.bar->SetPercent(c.value); break;
            case Setter::Smooth: w.bar->SetPercentSmooth(c.value, 1.f); break;
            }
            // No frame has run since the call, so a tweened setter cannot leave this change to its
            // first tick.
            EXPECT_EQ(w.handle->ActiveSelf(), c.shown);
        }
    }
}

TEST(ProgressBarSlider, ValuesArriveAtOnceOrLinearlyOverTheirTime) {
    BarWorld w;
    w.bar->SetPercent(0.6f, true);
    EXPECT_FLOAT_EQ(w.slider->value, 0.6f);

    // The tween runs from 0.6 down to 0.2. The slider still reads 0.6 before a frame runs, and
    // halfway through, at 0.05 s, it should read 0.6 - 0.2 = 0.4. The next 0.1 s overshoots the
    // end, where the value must land exactly on the target.
    w.bar->SetPercent(0.2f, false); // 0.1 s
    EXPECT_FLOAT_EQ(w.slider->value, 0.6f);
    w.Seconds(0.05f);
    EXPECT_NEAR(w.slider->value, 0.4f, 0.02f);
    w.Seconds(0.1f);
    EXPECT_FLOAT_EQ(w.slider->value, 0.2f);

    // From 0.2 to 1 over 0.8 s, the midpoint at 0.4 s is 0.6. One frame moves the bar by about
    // 0.017, so the tolerance allows roughly one frame of drift.
    w.bar->SetPercentSmooth(1.f, 0.8f);
    w.Seconds(0.4f);
    EXPECT_NEAR(w.slider->value, 0.6f, 0.02f);
    w.Seconds(0.5f);
    EXPECT_FLOAT_EQ(w.slider->value, 1.f);
}

// A value set at once while a tween runs stays: the tween is dropped, not finished later.
TEST(ProgressBarSlider, AnImmediateValueReplacesARunningTween) {
    BarWorld w;
    w.bar->SetPercentSmooth(1.f, 1.f);
    w.Seconds(0.2f);
    w.bar->SetPercent(0.3f);
    // Long enough for the dropped tween to have reached 1, had it survived the call.
    w.Seconds(1.f);
    EXPECT_FLOAT_EQ(w.slider->value, 0.3f);
}

// The bundled bar that screens and cards place: wired to its own slider and handle.
TEST(ProgressBarSlider, BundledTemplateMovesItsFillAndHandle) {
    // The template names its components as text, so their types have to be registered before it is
    // loaded.
    kestrova_app::RegisterAllTypes();
    engine::World world;
    world.Assets().SetRoot(std::string(KESTROVA_SOURCE_DIR) + "/content");
    const auto prefab = world.Assets().LoadTemplate("templates/ui/controls/ProgressBar.json");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* bar = world.GetScene().Instantiate(*prefab);
    ASSERT_NE(bar, nullptr);
    ProgressBarSlider& progress = *bar->GetComponent<ProgressBarSlider>();
    ASSERT_TRUE(progress.slider && progress.handleObject);
    progress.SetPercent(0.5f);
    EXPECT_TRUE(progress.handleObject->ActiveSelf());
    EXPECT_FLOAT_EQ(progress.slider->value, 0.5f);
    // Pushes the value into the rects directly, without waiting for a frame. Half progress puts
    // the fill's right anchor at 0.5.
    progress.slider->ApplyToRects();
    EXPECT_FLOAT_EQ(progress.slider->fillRect->anchorMax.x, 0.5f);
}

TEST(PriceView, ShowsTheIconAndThePlainPriceWithADollarSign) {
    // The last row is the largest int, and the longer prices show that no thousands separator is
    // added.
    const struct {
        int price;
        const char* label;
    } cases[] = {{0, "0$"}, {7, "7$"}, {12345, "12345$"}, {2147483647, "2147483647$"}};
    for (const auto& c : cases) {
        engine::World world;
        engine::GameObject& row = world.GetScene().CreateObject("Row");
        PriceView& view = row.AddComponent<PriceView>();
        view.iconImage = &world.GetScene().CreateObject("Icon", &row.GetTransform()).AddComponent<engine::Image>();
        view.priceText = &world.GetScene().CreateObject("Price", &row.GetTransform()).AddComponent<engine::Text>();
        view.Setup("copper", c.price);
        EXPECT_EQ(view.priceText->text, c.label);
        EXPECT_EQ(view.iconImage->sprite, "copper");
    }
}

TEST(RotatorToCamera, TakesTheMainCameraRotationEachFrame) {
    engine::World world;
    engine::GameObject& cameraObject = world.GetScene().CreateObject("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetEulerAngles({50.f, 30.f, 0.f});
    engine::GameObject& parent = world.GetScene().CreateObject("Truck");
    // The parent is turned too, so copying the camera's rotation into the label's local rotation
    // would come out 120 degrees off.
    parent.GetTransform().SetEulerAngles({0.f, 120.f, 0.f});
    engine::GameObject& label = world.GetScene().CreateObject("Counter", &parent.GetTransform());
    label.AddComponent<RotatorToCamera>();
    // The second turn catches a label that takes the rotation once and then keeps it.
    for (const engine::Vec3& cameraTurn : {engine::Vec3{50.f, 30.f, 0.f}, engine::Vec3{35.f, -80.f, 0.f}}) {
        cameraObject.GetTransform().SetEulerAngles(cameraTurn);
        world.Tick(kFrame);
        const engine::Quat want = cameraObject.GetTransform().Rotation(), got = label.GetTransform().Rotation();
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is ignored; an absolute value of 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(want, got)), 1.f, 1e-5f);
    }
}

// The label's authored text is the format, {0} the amount, read once at creation.
TEST(CheatMoneyButton, LabelIsItsOwnTextWithTheAmount) {
    const struct {
        const char* authored;
        int amount;
        const char* shown;
    } cases[] = {{"+{0}", 100, "+100"}, {"{0} + {0}", 5, "5 + 5"}, {"Coins", 100, "Coins"}, {"+{0}$", 2500, "+2500$"}};
    for (const auto& c : cases) {
        engine::World world;
        engine::GameObject& object = world.GetScene().CreateObject("Cheat");
        object.SetActive(false); // created asleep, so the fields are set before it wakes
        CheatMoneyButton& cheat = object.AddComponent<CheatMoneyButton>();
        // The default amount, read before the test overwrites it.
        EXPECT_EQ(cheat.moneyAmount, 100);
        engine::Text& text = world.GetScene().CreateObject("Label", &object.GetTransform()).AddComponent<engine::Text>();
        text.SetText(c.authored);
        cheat.buttonText = &text;
        cheat.moneyAmount = c.amount;
        // Waking the object is what fills in the label; no frame runs before the check. Both
        // placeholders in "{0} + {0}" are replaced, and a text without one stays as authored.
        object.SetActive(true);
        EXPECT_EQ(text.text, c.shown);
    }
}
