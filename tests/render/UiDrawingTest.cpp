/*
 * Checks the interface's drawing at two levels: geometry and text layout against hand-worked
 * numbers, and whole frames drawn off screen and read back as pixels. The geometry tests build a
 * fill item, cut a shape's pieces with its regions and sum the areas in a unit square. The frame
 * tests share a fixture that owns the world, a canvas, the fonts and the ImGui layer. Objects and
 * input have to be in place before DrawFrame, which shows the world as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GlFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WaypointIndicator.h"
#include "render/FontAtlas.h"
#include "render/ImGuiLayer.h"
#include "render/RenderTarget.h"
#include "render/SceneCollector.h"
#include "render/UiDrawer.h"
#include "render/UiGeometry.h"
#include "render/UiTextLayout.h"

namespace render::testing {
namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::UiDrawItem;
using engine::UiRect;
using engine::UiShape;
using engine::Vec2;
using engine::Vec4;

float Area(const UiPolygon& p) { return std::abs(TwiceSignedArea(p)) * 0.5f; }

// The unit-square area of a shape that a fill leaves showing.
float FilledArea(UiShape shape, const UiDrawItem& item) {
    // No regions means nothing is cut away, so each piece adds its full area. Otherwise the
    // clipped parts are summed over the regions, which is right only while regions do not overlap,
    // as a shared part would count twice.
    float area = 0.f;
    const std::vector<UiPolygon> regions = FillRegions(item);
    for (const UiPiece& piece : ShapePieces(shape, item.rect.size, 0.f)) {
        if (regions.empty()) area += Area(piece.points);
        for (const UiPolygon& region : regions) area += Area(ClipConvex(piece.points, region));
    }
    return area;
}

UiDrawItem FilledItem(FillMethod method, FillOrigin origin, float amount, bool clockwise = true) {
    UiDrawItem item;
    item.rect = {{10.f, 20.f}, {200.f, 100.f}};
    item.filled = true;
    item.fillMethod = method;
    if (method == FillMethod::Radial360) {
        item.fillRect = item.rect;
        item.fillStartAngle = engine::Image::RadialStartAngle(origin);
        item.fillSweep = 360.f * amount * (clockwise ? 1.f : -1.f);
    } else {
        item.fillRect = engine::Image::LinearFillRect(item.rect, method, origin, amount);
    }
    return item;
}

TEST(UiGeometry, FillsLeaveTheirShareOfTheShape) {
    const float circle = std::numbers::pi_v<float> * 0.25f; // unit square's inscribed ellipse
    // Expected values are shares of the unit square, not pixels. The radial 0.375 on a rectangle
    // sweeps 135 degrees to the bottom right corner: 0.25 for the top right quarter plus 0.125 for
    // half of the next. On a square, share and amount agree only where the sweep ends at a
    // multiple of 45 degrees.
    struct Case {
        UiShape shape;
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        float expected;
    } cases[] = {
        {UiShape::Rect, FillMethod::Horizontal, FillOrigin::Left, 0.5f, true, 0.5f},
        {UiShape::Rect, FillMethod::Horizontal, FillOrigin::Right, 0.3f, true, 0.3f},
        {UiShape::Rect, FillMethod::Vertical, FillOrigin::Bottom, 0.25f, true, 0.25f},
        {UiShape::Rect, FillMethod::Radial360, FillOrigin::Top, 0.375f, true, 0.375f},
        {UiShape::Circle, FillMethod::Radial360, FillOrigin::Bottom, 0.25f, true, 0.25f * circle},
        {UiShape::Circle, FillMethod::Radial360, FillOrigin::Left, 0.8f, false, 0.8f * circle},
        {UiShape::Circle, FillMethod::Radial360, FillOrigin::Top, 1.f, true, circle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.shape) << " " << static_cast<int>(c.method) << " "
                                        << static_cast<int>(c.origin) << " " << c.amount);
        EXPECT_NEAR(FilledArea(c.shape, FilledItem(c.method, c.origin, c.amount, c.clockwise)), c.expected, 0.01f);
    }
}

TEST(UiGeometry, ARadialFillFromTheTopSweepsClockwiseOnScreen) {
    // A counter-clockwise sweep would show the same total area, only in the top left quarter, so
    // the direction has to be checked by where the area lies.
    const std::vector<UiPolygon> regions = FillRegions(FilledItem(FillMethod::Radial360, FillOrigin::Top, 0.25f));
    const auto shown = [&](Vec2 lo, Vec2 hi) {
        float area = 0.f;
        for (const UiPolygon& r : regions) area += Area(ClipConvex({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, r));
        return area;
    };
    EXPECT_NEAR(shown({0.5f, 0.f}, {1.f, 0.5f}), 0.25f, 1e-4f); // top right quarter: all of it
    EXPECT_NEAR(shown({0.f, 0.f}, {0.5f, 0.5f}), 0.f, 1e-4f);
    EXPECT_NEAR(shown({0.f, 0.5f}, {1.f, 1.f}), 0.f, 1e-4f);
}

TEST(UiGeometry, EveryShapeHasPiecesInsideItsSquareWoundTheSameWay) {
    for (const auto& [shape, name] : engine::EnumNames<UiShape>::table) {
        SCOPED_TRACE(name);
        const std::vector<UiPiece> pieces = ShapePieces(shape, {120.f, 80.f}, 0.2f);
        ASSERT_FALSE(pieces.empty());
        for (const UiPiece& piece : pieces) {
            // The sign is tested directly because Area drops it. Being above zero also rules out
            // pieces that have collapsed to a line.
            EXPECT_GT(TwiceSignedArea(piece.points), 0.f);
            for (Vec2 p : piece.points) {
                EXPECT_GE(p.x, -1e-4f);
                EXPECT_LE(p.x, 1.f + 1e-4f);
                EXPECT_GE(p.y, -1e-4f);
                EXPECT_LE(p.y, 1.f + 1e-4f);
            }
        }
    }
}

TEST(UiGeometry, TheUnitSquareMapsOntoATurnedQuad) {
    // The corners run top, right, bottom, left: a square turned by 45 degrees. The middle of the
    // unit square has to land on the average of the four, (50, 50).
    const std::array<Vec2, 4> quad{Vec2(50.f, 0.f), Vec2(100.f, 50.f), Vec2(50.f, 100.f), Vec2(0.f, 50.f)};
    EXPECT_EQ(MapToQuad({0.f, 0.f}, quad), quad[0]);
    EXPECT_EQ(MapToQuad({1.f, 1.f}, quad), quad[2]);
    EXPECT_EQ(MapToQuad({0.5f, 0.5f}, quad), Vec2(50.f, 50.f));
}

// Text measured as 10 pixels a character, 20-pixel lines.
std::vector<UiTextPiece> Layout(std::vector<engine::UiDrawRun> runs, engine::TextAlignment alignment, bool wrap = true) {
    // The runs are kept in a static so that anything in the returned pieces that refers to them
    // outlives this call. The next call replaces them, so a result has to be checked before Layout
    // runs again.
    static std::vector<engine::UiDrawRun> kept;
    kept = std::move(runs);
    UiDrawItem item;
    item.kind = engine::UiDrawKind::Text;
    item.rect = {{100.f, 200.f}, {100.f, 100.f}};
    item.fontSize = 20.f;
    item.alignment = alignment;
    item.wordWrap = wrap;
    return LayoutUiText(item, kept, [](std::string_view s) { return 10.f * static_cast<float>(s.size()); });
}

engine::UiDrawRun TextRun(std::string text) {
    engine::UiDrawRun run;
    run.text = std::move(text);
    return run;
}

engine::UiDrawRun SpriteRun() {
    engine::UiDrawRun run;
    run.isSprite = true;
    run.sprite = 0;
    return run;
}

TEST(UiTextLayout, WordsWrapAtSpacesAndLinesFollowTheAlignment) {
    // The box is 100 wide. Adding " three" to the first line would make it 130, so that word drops
    // by one 20-pixel line.
    const auto pieces = Layout({TextRun("one two three")}, engine::TextAlignment::TopLeft);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "one");
    EXPECT_EQ(pieces[0].position, Vec2(100.f, 200.f));
    EXPECT_EQ(pieces[1].position, Vec2(140.f, 200.f)); // "one two" is 70 wide and fits
    EXPECT_EQ(pieces[2].text, "three");
    EXPECT_EQ(pieces[2].position, Vec2(100.f, 220.f)); // no leading space on the new line

    // Each line is centred on its own: "ab" starts at 100 + (100 - 20) / 2 = 140, "cdef" at 100 +
    // (100 - 40) / 2 = 130. Vertically the two lines move as one block, from 200 + (100 - 40) / 2
    // = 230.
    const auto centred = Layout({TextRun("ab\ncdef")}, engine::TextAlignment::Center);
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(centred[0].position, Vec2(140.f, 230.f));
    EXPECT_EQ(centred[1].position, Vec2(130.f, 250.f));

    // An unwrapped line may leave the box: 130 pixels ending at the right edge start at 70, left
    // of the box's 100. Right also centres vertically, so the single line sits at 200 + (100 - 20)
    // / 2 = 240.
    const auto unwrapped = Layout({TextRun("one two three")}, engine::TextAlignment::Right, false);
    ASSERT_EQ(unwrapped.size(), 3u);
    EXPECT_EQ(unwrapped[0].position.x, 200.f - 130.f);
    EXPECT_EQ(unwrapped[2].position.y, 200.f + 40.f);
}

TEST(UiTextLayout, AnInlineSpriteTakesASquareOneLineHigh) {
    // One line at the bottom starts at 200 + 100 - 20 = 280. The space takes 10 pixels but yields
    // no piece, so "25" starts at 100 + 20 + 10 = 130.
    const auto pieces = Layout({SpriteRun(), TextRun(" 25")}, engine::TextAlignment::BottomLeft);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].run, 0);
    EXPECT_EQ(pieces[0].width, 20.f);
    EXPECT_EQ(pieces[0].position, Vec2(100.f, 280.f));
    EXPECT_EQ(pieces[1].text, "25");
    EXPECT_EQ(pieces[1].position.x, 130.f);
}

// The interface drawn through Dear ImGui over an empty scene, read back.
class UiRenderTest : public GlTest {
protected:
    UiRenderTest() {
        engine::CameraSystem::Of(world_).SetScreenSize(glm::vec2(kSize));
        engine::GameObject& root = world_.GetScene().CreateObject("Canvas");
        canvas_ = &root.AddComponent<engine::Canvas>();
        // Keeps one canvas unit equal to one pixel, so the rectangles given by the tests are also
        // pixel positions in the image read back.
        canvas_->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    }

    void SetUp() override {
        GlTest::SetUp();
        // A skip inside GlTest::SetUp ends only that function, so this one has to return by itself
        // before it uses the window and context.
        if (IsSkipped()) return;
        fonts_ = std::make_unique<FontAtlas>();
        layer_ = std::make_unique<ImGuiLayer>(GetWindow().Window(), GetWindow().Context(), *fonts_);
    }

    engine::RectTransform& Place(const char* name, engine::Transform& parent, UiRect rect) {
        auto& r = world_.GetScene().CreateObject(name, &parent).AddComponent<engine::RectTransform>();
        // With anchors and pivot both at zero, the position is the rectangle's own corner,
        // measured from the parent's corner, and sizeDelta is its full size. Other values would
        // move it off the pixels the tests probe.
        r.SetAnchors({0.f, 0.f});
        r.pivot = {0.f, 0.f};
        r.anchoredPosition = rect.min;
        r.sizeDelta = rect.size;
        return r;
    }

    engine::Image& AddImage(const char* name, UiRect rect, Vec4 color, const char* sprite = "white") {
        auto& image = Place(name, canvas_->GetTransform(), rect).GetGameObject().AddComponent<engine::Image>();
        image.color = color;
        image.sprite = sprite;
        return image;
    }

    engine::Text& AddText(const char* name, UiRect rect, const char* text, Vec4 color) {
        auto& label = Place(name, canvas_->GetTransform(), rect).GetGameObject().AddComponent<engine::Text>();
        label.text = text;
        label.color = color;
        label.fontSize = 40.f;
        return label;
    }

    ImageRgba DrawFrame() {
        // The scene is drawn into the target first and the interface over it. DrawUi fills the
        // layer's draw list, so it belongs between BeginFrame and EndFrame, and the pixels are
        // read after that while the target is still bound. Each call makes a new target, so frames
        // do not build on each other.
        const Camera camera = SceneCamera(world_, glm::vec2(kSize));
        DrawList scene;
        CollectScene(world_, camera, scene);
        const RenderTarget target(kSize);
        target.Bind();
        GetRenderer().Render(scene, camera, kSize);
        layer_->BeginFrame(kSize);
        DrawUi(layer_->DrawList(), world_, glm::vec2(kSize), *fonts_);
        layer_->EndFrame();
        ImageRgba image = ReadFramebuffer(kSize);
        RenderTarget::BindDefault();
        return image;
    }

    // Max is exclusive, so rectangles that touch share no pixel. The rectangle is not clamped to
    // the image and has to lie inside it.
    int CountIn(const ImageRgba& image, UiRect rect, char channel) {
        int count = 0;
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.Max().y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.Max().x); ++x)
                count += IsMostly(PixelAt(image, x, y), channel);
        return count;
    }

    engine::World world_;
    engine::Canvas* canvas_ = nullptr;
    std::unique_ptr<FontAtlas> fonts_;
    // Declared after fonts_ so that it is destroyed first, before the atlas it was built with.
    std::unique_ptr<ImGuiLayer> layer_;
};

TEST_F(UiRenderTest, ImagesShowInTheirColourAndOnlyTheirFilledPart) {
    AddImage("Panel", {{10.f, 10.f}, {40.f, 30.f}}, {0.9f, 0.1f, 0.1f, 1.f});
    engine::Image& bar = AddImage("Bar", {{60.f, 10.f}, {80.f, 30.f}}, {0.1f, 0.85f, 0.1f, 1.f});
    bar.type = engine::ImageType::Filled;
    // The bar spans x 60 to 140, so half of it ends at 100, between the probes at 75 and 130.
    // Method and origin keep their defaults, which have to fill from the left.
    bar.SetFillAmount(0.5f);
    // The circle's centre is (35, 85) and its radius 25. The probe at (45, 72) lies right of and
    // above the centre, in the first quarter; (25, 98) is the point opposite.
    engine::Image& timer = AddImage("Timer", {{10.f, 60.f}, {50.f, 50.f}}, {0.1f, 0.2f, 0.95f, 1.f}, "circle");
    timer.type = engine::ImageType::Filled;
    timer.fillMethod = FillMethod::Radial360;
    timer.fillOrigin = FillOrigin::Top;
    timer.SetFillAmount(0.25f);
    engine::RectTransform& hidden = Place("Hidden", canvas_->GetTransform(), {{70.f, 60.f}, {40.f, 40.f}});
    // The child itself is opaque green, so only the alpha of its parent can keep the pixel at (90,
    // 80) from showing green.
    hidden.GetGameObject().AddComponent<engine::CanvasGroup>().alpha = 0.f;
    Place("Faded", hidden.GetTransform(), {{0.f, 0.f}, {40.f, 40.f}}).GetGameObject().AddComponent<engine::Image>().color = {0.1f, 0.9f, 0.1f, 1.f};

    const ImageRgba image = DrawFrame();
    Keep(image, "ui_images");
    EXPECT_TRUE(IsMostly(PixelAt(image, 30, 25), 'r'));
    EXPECT_TRUE(IsMostly(PixelAt(image, 75, 25), 'g'));
    EXPECT_FALSE(IsMostly(PixelAt(image, 130, 25), 'g'));
    EXPECT_TRUE(IsMostly(PixelAt(image, 45, 72), 'b'));  // the quarter from the top, clockwise
    EXPECT_FALSE(IsMostly(PixelAt(image, 25, 98), 'b')); // the rest of the circle is not filled
    EXPECT_FALSE(IsMostly(PixelAt(image, 90, 80), 'g')); // a group at alpha 0 hides its children
}

TEST_F(UiRenderTest, TextAndItsInlineSpritesDrawInsideTheirRectangle) {
    const UiRect label{{10.f, 10.f}, {140.f, 45.f}};
    AddText("Price", label, "88", {0.95f, 0.1f, 0.1f, 1.f}).alignment = engine::TextAlignment::Left;
    const UiRect money{{10.f, 65.f}, {140.f, 45.f}};
    AddText("Money", money, "<sprite index=0>", {1.f, 1.f, 1.f, 1.f});

    const ImageRgba image = DrawFrame();
    Keep(image, "ui_text");
    EXPECT_GT(CountIn(image, {{10.f, 10.f}, {70.f, 45.f}}, 'r'), 40);  // left aligned: in the left half
    EXPECT_EQ(CountIn(image, {{90.f, 10.f}, {60.f, 45.f}}, 'r'), 0);
    int gold = 0; // the coin: red and green well above blue
    for (int y = 65; y < 110; ++y)
        for (int x = 60; x < 100; ++x) {
            const Rgb c = PixelAt(image, x, y);
            gold += c.r > 150 && c.g > 100 && c.b < 80;
        }
    EXPECT_GT(gold, 200);
}

TEST_F(UiRenderTest, AWorldSpaceCanvasIsDrawnWhereTheCameraSeesIt) {
    engine::GameObject& cam = world_.GetScene().CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0.f, 3.f, -6.f});
    cam.GetTransform().LookAt({0.f, 1.f, 0.f});
    cam.AddComponent<engine::Camera>().fieldOfView = 50.f;
    engine::GameObject& board = world_.GetScene().CreateObject("Board");
    board.GetTransform().SetPosition({1.5f, 1.f, 0.f});
    board.GetTransform().SetLocalScale(glm::vec3(0.01f));
    board.AddComponent<engine::RectTransform>().sizeDelta = {100.f, 100.f};
    board.AddComponent<engine::Canvas>().renderMode = engine::CanvasRenderMode::WorldSpace;
    engine::RectTransform& sign = Place("Sign", board.GetTransform(), {{0.f, 0.f}, {100.f, 100.f}});
    sign.GetGameObject().AddComponent<engine::Image>().color = {0.1f, 0.2f, 0.95f, 1.f};

    const ImageRgba image = DrawFrame();
    Keep(image, "ui_world");
    // The probe comes from the same camera setup that DrawFrame uses. The camera stands at x 0 and
    // looks straight ahead, so a board at x 1.5 falls on one side and its mirrored column stays
    // empty.
    const glm::vec3 centre = SceneCamera(world_, glm::vec2(kSize)).WorldToScreen({1.5f, 1.f, 0.f}, glm::vec2(kSize));
    EXPECT_TRUE(IsMostly(PixelAt(image, centre), 'b'));
    EXPECT_FALSE(IsMostly(PixelAt(image, glm::vec3(kSize.x - centre.x, centre.y, 0.f)), 'b')); // mirrored side: nothing
}

TEST_F(UiRenderTest, AWaypointToAPointOffScreenSitsOnTheEdgeTowardsIt) {
    engine::GameObject& cam = world_.GetScene().CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0.f, 3.f, -6.f});
    cam.GetTransform().LookAt({0.f, 0.f, 0.f});
    cam.AddComponent<engine::Camera>();
    engine::GameObject& target = world_.GetScene().CreateObject("Mine Entrance");
    // Seen from the camera this is 40 units sideways against about 6.7 of depth: roughly 80
    // degrees off the view axis, yet still in front.
    target.GetTransform().SetPosition({40.f, 0.f, 0.f}); // far to the right
    target.AddComponent<engine::WaypointIndicator>().size = 400.f;

    const ImageRgba image = DrawFrame();
    Keep(image, "ui_waypoint");
    const auto yellow = [&](int x0, int x1) {
        int count = 0;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb c = PixelAt(image, x, y);
                count += c.r > 180 && c.g > 150 && c.b < 100;
            }
        return count;
    };
    EXPECT_GT(yellow(kSize.x - 60, kSize.x), 100);
    EXPECT_EQ(yellow(0, kSize.x - 60), 0);
}

TEST_F(UiRenderTest, TheJoystickShowsItsBaseWhereTheTouchWentDownAndTheHandleUnderIt) {
    auto& input = world_.GetOrAddSystem<engine::InputSystem>();
    input.State().SetScreenSize(glm::vec2(kSize));
    auto& stick = world_.GetScene().CreateObject("Joystick").AddComponent<engine::Joystick>();
    engine::JoystickSettings settings;
    settings.radius = 40.f;
    stick.SetSettings(settings);
    world_.Tick(1.f / 60.f);
    const int sky = Brightness(PixelAt(DrawFrame(), 110, 60));

    input.State().PointerDown(1, {70.f, 60.f});
    world_.Tick(1.f / 60.f);
    // Press and move get a tick each, so the stick sees the touch begin at (70, 60) before it
    // moves. The move is 30 pixels, within the radius of 40, so the handle can stay under the
    // finger.
    input.State().PointerMove(1, {100.f, 60.f});
    world_.Tick(1.f / 60.f);
    const ImageRgba image = DrawFrame();
    Keep(image, "ui_joystick");
    EXPECT_GT(Brightness(PixelAt(image, 100, 60)), sky + 100); // the handle under the finger
    EXPECT_LT(Brightness(PixelAt(image, 70, 90)), sky - 40);   // the base darkens what is behind it
    EXPECT_EQ(Brightness(PixelAt(image, 150, 10)), Brightness(PixelAt(image, 152, 8))); // far away: untouched
}

} // namespace
} // namespace render::testing
