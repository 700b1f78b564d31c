/*
 * Exercises sliders, filled images, rich text and sprites, from their fields to the rectangles and
 * draw items they produce. The slider tests set a value and run Layout, which moves the fill and
 * handle. The image and text tests go through BuildDrawList, where sprite names become table
 * indexes, canvas scale and group alpha are applied, and text is split into runs. The sprite tests
 * change the table that those lookups use, first from code and then from a JSON sheet.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

using namespace engine;
using ui_test::UiWorld;

namespace {

// A bar at (100, 100) with a fill and a handle line, both placed by its slider.
struct SliderBar : UiWorld {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;

    // Fill and handle start with no size of their own, so what the tests measure comes from the
    // slider. The handle's pivot is in its middle, which puts its centre exactly on the value.
    explicit SliderBar(SliderDirection direction, Vec2 size = {200.f, 20.f}) {
        RectTransform& bar = Place("Bar", Root(), {{100.f, 100.f}, size});
        slider = &bar.GetGameObject().AddComponent<Slider>();
        slider->direction = direction;
        fill = &Place("Fill", bar.GetTransform(), {});
        fill->sizeDelta = Vec2(0.f);
        fill->GetGameObject().AddComponent<Image>();
        handle = &Place("Handle", bar.GetTransform(), {});
        handle->pivot = Vec2(0.5f);
        handle->sizeDelta = Vec2(0.f);
        handle->GetGameObject().AddComponent<Image>();
        // The slider moves the parts through these references, so being a child of the bar is not
        // what makes an object a fill or a handle.
        slider->fillRect = fill;
        slider->handleRect = handle;
    }
};

} // namespace

TEST(UiSlider, FillAndHandleFollowTheValueAlongTheDirection) {
    struct SliderCase {
        SliderDirection direction;
        Vec2 size;
        UiRect fill;
        float handleCentre; // along the bar's axis
    };
    // Value 0.25 of a bar at (100, 100).
    const SliderCase cases[] = {
        {SliderDirection::LeftToRight, {200.f, 20.f}, {{100.f, 100.f}, {50.f, 20.f}}, 150.f},
        {SliderDirection::RightToLeft, {200.f, 20.f}, {{250.f, 100.f}, {50.f, 20.f}}, 250.f},
        {SliderDirection::BottomToTop, {20.f, 200.f}, {{100.f, 250.f}, {20.f, 50.f}}, 250.f},
        {SliderDirection::TopToBottom, {20.f, 200.f}, {{100.f, 100.f}, {20.f, 50.f}}, 150.f},
    };
    for (const SliderCase& c : cases) {
        SliderBar w(c.direction, c.size);
        w.slider->SetValue(0.25f);
        w.ui->Layout();
        // The long side of the bar gives the axis, so each case must pass a size that suits its
        // direction.
        const bool vertical = c.size.y > c.size.x;
        EXPECT_EQ(w.fill->ScreenRect(), c.fill) << static_cast<int>(c.direction);
        EXPECT_FLOAT_EQ(w.handle->ScreenRect().Center()[vertical ? 1 : 0], c.handleCentre) << static_cast<int>(c.direction);
        // The handle spans the bar across its axis.
        EXPECT_FLOAT_EQ(w.handle->ScreenRect().size[vertical ? 0 : 1], 20.f);
    }
}

TEST(UiSlider, ValueIsClampedRoundedAndAnnouncedOnlyWhenItChanges) {
    SliderBar w(SliderDirection::LeftToRight);
    w.slider->minValue = 0.f;
    w.slider->maxValue = 10.f;
    w.slider->wholeNumbers = true;
    std::vector<float> announced;
    // Collects the values in order, so the single check below covers rounding, clamping and the
    // calls that must stay silent.
    w.slider->onValueChanged.Subscribe([&](float v) { announced.push_back(v); });

    // 3.4 is stored and announced as 3. Then 3.2 also rounds to 3 and is silent, 25 is clamped to
    // 10, the 5 is set without notice, and -1 is clamped to 0.
    w.slider->SetValue(3.4f);
    w.slider->SetValue(3.2f); // rounds to the same value
    w.slider->SetValue(25.f);
    w.slider->SetValueWithoutNotify(5.f);
    w.slider->SetValue(-1.f);
    EXPECT_EQ(announced, (std::vector<float>{3.f, 10.f, 0.f}));

    // Setting the value field directly shows on the next layout pass.
    w.slider->value = 5.f;
    w.ui->Layout();
    EXPECT_FLOAT_EQ(w.slider->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(w.handle->ScreenRect().Center().x, 200.f);
}

TEST(UiImage, FillAmountShowsPartOfTheImage) {
    struct FillCase {
        FillMethod method;
        FillOrigin origin;
        UiRect expected;
    };
    // Spans x 10 to 110 and y 20 to 60. A quarter from the right starts at 110 - 25 = 85, and a
    // quarter from the bottom starts at 60 - 10 = 50.
    const UiRect rect{{10.f, 20.f}, {100.f, 40.f}};
    const FillCase cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {{10.f, 20.f}, {25.f, 40.f}}},
        {FillMethod::Horizontal, FillOrigin::Right, {{85.f, 20.f}, {25.f, 40.f}}},
        {FillMethod::Vertical, FillOrigin::Bottom, {{10.f, 50.f}, {100.f, 10.f}}},
        {FillMethod::Vertical, FillOrigin::Top, {{10.f, 20.f}, {100.f, 10.f}}},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(Image::LinearFillRect(rect, c.method, c.origin, 0.25f), c.expected)
            << static_cast<int>(c.method) << " " << static_cast<int>(c.origin);

    UiWorld w;
    Image& timer = w.Place("Timer", w.Root(), {{0.f, 0.f}, {100.f, 100.f}}).GetGameObject().AddComponent<Image>();
    timer.sprite = "circle";
    timer.type = ImageType::Filled;
    timer.fillMethod = FillMethod::Radial360;
    timer.fillOrigin = FillOrigin::Top;
    timer.fillClockwise = false;
    // Angles start at the right and grow clockwise, so the top is -90. A quarter of 360 is 90
    // degrees, and the sweep is negative because fillClockwise is off.
    timer.SetFillAmount(0.25f);
    const UiDrawItem& item = w.ui->BuildDrawList(1080.f, 1920.f).items.at(0);
    EXPECT_TRUE(item.filled);
    EXPECT_EQ(item.shape, UiShape::Circle);
    EXPECT_FLOAT_EQ(item.fillStartAngle, -90.f);
    EXPECT_FLOAT_EQ(item.fillSweep, -90.f);

    // An amount below zero counts as empty, and an empty image adds no draw item at all.
    timer.SetFillAmount(-1.f); // nothing left to show
    EXPECT_TRUE(w.ui->BuildDrawList(1080.f, 1920.f).items.empty());
}

// Covers the tag forms the parser accepts and the ones it must leave as plain text.
TEST(UiText, InlineSpriteTagsBecomeSpriteRuns) {
    using Kind = TextRun::Kind;
    struct TagCase {
        const char* text;
        std::vector<TextRun> runs;
    };
    // An index in a tag selects from this list: 0 is coin and 1 is gem.
    const std::vector<std::string> inlineSprites{"coin", "gem"};
    // A run holds its kind, its text or sprite name, and its index, with -1 where the tag gave no
    // index. A sprite given by name need not be in the list, and an extra attribute is ignored.
    // Tag names match in either case. An index past the end, such as 5, keeps its number with an
    // empty name. Other tags and malformed or unclosed sprite tags stay in the text as one run,
    // and empty text gives no runs.
    const TagCase cases[] = {
        {"<sprite index=0>125", {{Kind::Sprite, "coin", 0}, {Kind::Text, "125", -1}}},
        {"x <sprite=1> y", {{Kind::Text, "x ", -1}, {Kind::Sprite, "gem", 1}, {Kind::Text, " y", -1}}},
        {"<sprite name=\"star\" tint=1>", {{Kind::Sprite, "star", -1}}},
        {"<SPRITE index=5>", {{Kind::Sprite, "", 5}}},
        {"<b>bold</b> <spritex=0> <sprite index=a> <sprite", {{Kind::Text, "<b>bold</b> <spritex=0> <sprite index=a> <sprite", -1}}},
        {"", {}},
    };
    for (const TagCase& c : cases) EXPECT_EQ(ParseRichText(c.text, inlineSprites), c.runs) << c.text;
}

TEST(UiText, DrawListCarriesRunsWithTheSpriteAndTheFadedColour) {
    UiWorld w;
    // With two pixels per unit the font size goes from 30 to 60 and the rectangle from 300 by 50
    // to 600 by 100.
    w.canvas->scaleFactor = 2.f;
    RectTransform& r = w.Place("Price", w.Root(), {{0.f, 0.f}, {300.f, 50.f}});
    // The group's 0.5 must reach both kinds of run, the inline sprite as well as the letters.
    r.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Text& price = r.GetGameObject().AddComponent<Text>();
    price.text = "<sprite index=0>1.2k";
    price.fontSize = 30.f;
    price.color = {0.f, 0.f, 0.f, 1.f};

    const UiDrawList& list = w.ui->BuildDrawList(1080.f, 1920.f);
    ASSERT_EQ(list.items.size(), 1u);
    const UiDrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, UiDrawKind::Text);
    EXPECT_FLOAT_EQ(item.fontSize, 60.f);
    EXPECT_EQ(item.rect, (UiRect{{0.f, 0.f}, {600.f, 100.f}}));
    // Asserted because the two lookups below index list.runs from firstRun, where an item's runs
    // lie next to each other.
    ASSERT_EQ(item.runCount, 2);
    const UiDrawRun& coin = list.runs[static_cast<std::size_t>(item.firstRun)];
    const UiDrawRun& digits = list.runs[static_cast<std::size_t>(item.firstRun) + 1];
    EXPECT_TRUE(coin.isSprite);
    EXPECT_EQ(coin.sprite, w.ui->Sprites().Find("coin"));
    EXPECT_EQ(coin.shape, UiShape::Coin);
    EXPECT_FLOAT_EQ(coin.color.w, 0.5f);
    EXPECT_FALSE(digits.isSprite);
    EXPECT_EQ(digits.text, "1.2k");
    EXPECT_EQ(digits.color, Vec4(0.f, 0.f, 0.f, 0.5f));

    // Changing the field is enough. The next build must parse the text again and not reuse the old
    // runs.
    price.text = "done"; // the runs follow the text
    EXPECT_EQ(w.ui->BuildDrawList(1080.f, 1920.f).runs.at(0).text, "done");
}

TEST(UiSprites, TheGameAddsAndReplacesSpritesByName) {
    UiWorld w;
    SpriteTable& sprites = w.ui->Sprites();
    // Names that the engine's own table has to provide before a game adds anything.
    for (const char* name : {"circle", "rounded_box", "arrow", "hand", "coin", "gem", "star"})
        EXPECT_GE(sprites.Find(name), 0) << name;
    EXPECT_EQ(sprites.Find("missing"), -1);

    Image& icon = w.Place("Icon", w.Root(), {{0.f, 0.f}, {10.f, 10.f}}).GetGameObject().AddComponent<Image>();
    // The image refers to its sprite by name, so the name may be set before such a sprite exists.
    icon.sprite = "pickaxe";
    EXPECT_EQ(w.ui->BuildDrawList(1080.f, 1920.f).items.at(0).sprite, -1); // unknown: a plain rectangle

    const std::size_t count = sprites.Count();
    const int pickaxe = sprites.Add({"pickaxe", UiShape::Glyph, Vec4(1.f), Vec4(0.f, 0.f, 0.f, 1.f), 0.f, 1.f, "T"});
    EXPECT_EQ(sprites.Count(), count + 1);
    // The icon was not touched after Add, so the name must be looked up again when the list is
    // built.
    EXPECT_EQ(w.ui->BuildDrawList(1080.f, 1920.f).items.at(0).sprite, pickaxe);

    const int coin = sprites.Find("coin");
    // Adding a name that is already present overwrites that entry in place. The index stays the
    // same, so indexes handed out earlier still refer to the right sprite, and the count does not
    // grow.
    EXPECT_EQ(sprites.Add({"coin", UiShape::Circle, Vec4(1.f, 1.f, 0.f, 1.f), Vec4(1.f), 0.f, 1.f, ""}), coin);
    EXPECT_EQ(sprites.At(coin).shape, UiShape::Circle);
    EXPECT_EQ(sprites.Count(), count + 1);
}

TEST(UiSprites, SpriteSheetLoadsAsContentAndNamelessSpritesAreReported) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kestrova_ui_sheet_test";
    std::filesystem::create_directories(dir);
    // Fields left out of a sprite entry, such as the colour of "upgrade", are accepted. A missing
    // name is not, as the second file shows.
    Files::WriteAtomic(dir / "icons.json", R"({"type": "UiSpriteSheet", "fields": {"sprites": [
        {"name": "ore", "shape": "Diamond", "color": [0.5, 0.4, 0.3, 1]},
        {"name": "upgrade", "shape": "Glyph", "glyph": "+"}]}})");
    Files::WriteAtomic(dir / "broken.json", R"({"type": "UiSpriteSheet", "fields": {"sprites": [{"shape": "Star"}]}})");

    // The loader needs the registered types to understand "UiSpriteSheet" and its fields, so this
    // comes before the first Load.
    RegisterUiTypes(TypeRegistry::Global());
    AssetDatabase assets(dir);
    auto sheet = assets.Load<UiSpriteSheet>("icons.json");
    ASSERT_NE(sheet, nullptr);
    SpriteTable table;
    // Copying a sheet into a table makes its sprites available under their names, next to any
    // added from code.
    table.Add(*sheet);
    ASSERT_NE(table.Get("ore"), nullptr);
    EXPECT_EQ(table.Get("ore")->shape, UiShape::Diamond);
    EXPECT_EQ(table.Get("upgrade")->glyph, "+");
    EXPECT_EQ(assets.ErrorCount(), 0);

    // Created before the broken file is loaded, so that the error message is captured.
    LogCapture log;
    assets.Load<UiSpriteSheet>("broken.json");
    EXPECT_EQ(assets.ErrorCount(), 1);
    // The message must give the path of the missing field, so whoever edits the sheet can find the
    // entry by its position.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites[0].name"));
    std::filesystem::remove_all(dir);
}
