/*
 * Draws small hand-made lists through the shared renderer and checks the result in two ways: by
 * the colour of pixels, found by projecting world points with the same camera that drew them, and
 * by the renderer's counters for the last frame. Colours are compared with margins or against a
 * second picture, since lighting changes the exact values. The tests cover shapes, lights,
 * sprites, blending, instancing, culling, detail levels and poses.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "GlFixture.h"
#include "engine/core/Math.h"

namespace render::testing {
namespace {

using engine::Mat4;
using engine::Shape;
using engine::Vec3;
using engine::Vec4;

// In each colour the main channel is more than four times the others, which leaves IsMostly room
// once lighting has changed the values.
const Vec4 kRed{0.9f, 0.1f, 0.1f, 1.f};
const Vec4 kGreen{0.1f, 0.85f, 0.15f, 1.f};
const Vec4 kBlue{0.1f, 0.2f, 0.95f, 1.f};

// The scale is applied first and the move second, so the position is in world units whatever the
// scale is.
Mat4 At(Vec3 position, Vec3 scale = Vec3(1.f)) { return glm::scale(glm::translate(Mat4(1.f), position), scale); }

DrawList DarkFloorScene() {
    DrawList list;
    list.clearColor = {0.f, 0.f, 0.f, 1.f};
    list.AddShape(Shape::Plane, At({0.f, 0.f, 0.f}, {40.f, 1.f, 40.f}), Vec4(0.3f, 0.3f, 0.3f, 1.f));
    return list;
}

using RendererTest = GlTest;

TEST_F(RendererTest, ShapesShowTheirColoursWhereTheCameraProjectsThem) {
    // Left on screen is -X (the engine's +X is right); each shape at its projected place.
    DrawList list;
    list.AddShape(Shape::Box, At({-2.5f, 0.5f, 0.f}), kRed);
    list.AddShape(Shape::Sphere, At({0.f, 0.5f, 0.f}), kGreen);
    list.AddShape(Shape::Cylinder, At({2.5f, 0.5f, 0.f}), kBlue);
    const Camera camera = DefaultCamera();
    const ImageRgba image = Draw(list, camera);
    Keep(image, "shapes");
    const glm::vec2 size = kSize;
    EXPECT_TRUE(IsMostly(PixelAt(image, camera.WorldToScreen({-2.5f, 0.5f, 0.f}, size)), 'r'));
    EXPECT_TRUE(IsMostly(PixelAt(image, camera.WorldToScreen({0.f, 0.5f, 0.f}, size)), 'g'));
    EXPECT_TRUE(IsMostly(PixelAt(image, camera.WorldToScreen({2.5f, 0.5f, 0.f}, size)), 'b'));
    // Guards against a mirrored picture, which the three colour checks would miss if projection
    // and drawing were flipped alike.
    EXPECT_LT(camera.WorldToScreen({-2.5f, 0.5f, 0.f}, size).x, camera.WorldToScreen({2.5f, 0.5f, 0.f}, size).x);
    // The sky colour stays in the corners.
    const Rgb corner = PixelAt(image, 0, 0);
    // The clear colour goes from 0..1 to a rounded byte: 0.5 gives 127.5 + 0.5, cut to 128.
    EXPECT_EQ(corner.b, static_cast<int>(list.clearColor.z * 255.f + 0.5f));
}

TEST_F(RendererTest, EveryShapeDrawsInItsMaterialColour) {
    for (Shape shape : {Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Capsule, Shape::Cone, Shape::Plane,
                        Shape::Character, Shape::Truck, Shape::Machine}) {
        SCOPED_TRACE(static_cast<int>(shape));
        DrawList list;
        list.clearColor = {0.f, 0.f, 0.f, 1.f};
        const engine::Bounds bounds = engine::ShapeBounds(shape);
        // Scales the longest side to 2 units, so every shape fills a similar part of the picture:
        // one that is 4 units tall gets 0.5.
        const float fit = 2.f / std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
        // The shape is first moved so that its centre lies on the origin and then scaled; in the
        // other order the offset would not be scaled with it.
        list.AddShape(shape, glm::scale(Mat4(1.f), Vec3(fit)) * glm::translate(Mat4(1.f), -bounds.center), kRed);
        const ImageRgba image = Draw(list, Camera::LookAt({1.5f, 3.f, -4.f}, {0.f, 0.f, 0.f}));
        int red = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) red += IsMostly(PixelAt(image, x, y), 'r');
        // 150 of the 19200 pixels is a low bar, meant to hold for thin and flat shapes too.
        EXPECT_GT(red, 150);
    }
}

TEST_F(RendererTest, BackFacesAreCulledSoAShapeIsOpenFromInside) {
    DrawList list;
    list.clearColor = {0.f, 0.f, 0.f, 1.f};
    list.AddShape(Shape::Box, At({0.f, 0.f, 0.f}, Vec3(10.f)), kRed);
    // The camera stands in the middle of the box and looks at the wall 5 units away. That wall
    // shows only its back, so the black clear colour must come through.
    const ImageRgba inside = Draw(list, Camera::LookAt({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}));
    EXPECT_EQ(Brightness(PixelAt(inside, kSize.x / 2, kSize.y / 2)), 0);
    const ImageRgba outside = Draw(list, Camera::LookAt({0.f, 0.f, -20.f}, {0.f, 0.f, 0.f}));
    EXPECT_TRUE(IsMostly(PixelAt(outside, kSize.x / 2, kSize.y / 2), 'r'));
}

TEST_F(RendererTest, TheSunLightsTopsMoreThanSidesAndCanBeSwitchedOff) {
    DrawList list = DarkFloorScene();
    list.AddShape(Shape::Box, At({0.f, 1.f, 0.f}, Vec3(2.f)), Vec4(0.8f, 0.8f, 0.8f, 1.f));
    // Straight down, so the top faces the sun fully and the upright sides lie edge-on to its rays.
    list.sun.direction = {0.f, -1.f, 0.f};
    const Camera camera = DefaultCamera();
    const glm::vec2 size = kSize;
    const glm::vec3 top = camera.WorldToScreen({0.f, 2.f, 0.f}, size);
    // The box is 2 units wide around z = 0, so z = -1 is the middle of the side towards the
    // camera.
    const glm::vec3 side = camera.WorldToScreen({0.f, 1.f, -1.f}, size);

    const ImageRgba lit = Draw(list, camera);
    EXPECT_GT(Brightness(PixelAt(lit, top)), Brightness(PixelAt(lit, side)) + 60);
    list.sun.enabled = false;
    const ImageRgba dark = Draw(list, camera);
    EXPECT_LT(Brightness(PixelAt(dark, top)), Brightness(PixelAt(lit, top)) - 100);
}

TEST_F(RendererTest, ASpotLightBrightensOnlyTheFloorInItsCone) {
    DrawList list = DarkFloorScene();
    list.sun.enabled = false;
    // From 3 units up, even 40 degrees to each side would reach only 3 * tan(40) = 2.5 units along
    // the floor, so the point at x = 3.5 is outside the cone however the angle is measured.
    list.AddSpotLight({.position = {0.f, 3.f, 0.f}, .direction = {0.f, -1.f, 0.f}, .range = 6.f, .spotAngleDegrees = 40.f});
    const Camera camera = DefaultCamera();
    const ImageRgba image = Draw(list, camera);
    Keep(image, "spot");
    const glm::vec2 size = kSize;
    const int under = Brightness(PixelAt(image, camera.WorldToScreen({0.f, 0.f, 0.f}, size)));
    const int away = Brightness(PixelAt(image, camera.WorldToScreen({3.5f, 0.f, 0.f}, size)));
    EXPECT_GT(under, away + 150);
}

TEST_F(RendererTest, FloorSpritesBlendByTheirAlpha) {
    DrawList list = DarkFloorScene();
    list.sun.enabled = false;
    // With no sun and no ambient light the floor adds nothing, so white at alpha 0.5 must give
    // about 0.5 * 255 = 128 in the middle.
    list.skyAmbient = list.groundAmbient = Vec3(0.f); // a black floor
    SpriteDraw marking;
    marking.shape = engine::SpriteShape::Square;
    marking.model = At({0.f, 0.f, 0.f}, {4.f, 1.f, 4.f});
    marking.color = {1.f, 1.f, 1.f, 0.5f};
    list.AddSprite(marking);
    // A copy of the marking, so both cover the same 4x4 area. The frame is added second and is
    // opaque green, so the grey centre also proves that its inside is empty.
    SpriteDraw frame = marking;
    frame.shape = engine::SpriteShape::Frame;
    frame.color = {0.f, 1.f, 0.f, 1.f};
    list.AddSprite(frame);
    const Camera camera = DefaultCamera();
    const ImageRgba image = Draw(list, camera);
    Keep(image, "sprites");
    const glm::vec2 size = kSize;
    const Rgb centre = PixelAt(image, camera.WorldToScreen({0.f, 0.f, 0.f}, size));
    EXPECT_NEAR(centre.r, 128, 6);
    EXPECT_NEAR(centre.g, 128, 6);
    EXPECT_TRUE(IsMostly(PixelAt(image, camera.WorldToScreen({0.f, 0.f, -1.9f}, size)), 'g')); // the frame's edge
    // The sprites end at x = 2, so x = 3 shows the bare black floor.
    EXPECT_EQ(Brightness(PixelAt(image, camera.WorldToScreen({3.f, 0.f, 0.f}, size))), 0);
}

TEST_F(RendererTest, ScrollingATextureMovesItsPatternAndAFullTurnComesBack) {
    // The small step in z keeps the view from being exactly vertical, where a look-at with a
    // vertical up direction has no defined sideways axis.
    const Camera camera = Camera::LookAt({0.f, 5.f, -0.01f}, {0.f, 0.f, 0.f}, 40.f);
    // Draws the same striped plane each time with nothing changed but the texture offset, so any
    // difference between two pictures comes from scrolling.
    const auto belt = [&](float offset) {
        DrawList list;
        engine::Material material(Vec4(0.8f, 0.8f, 0.8f, 1.f));
        material.pattern = engine::TexturePattern::Stripes;
        material.textureOffset = {0.f, offset};
        list.AddShape(Shape::Plane, At({0.f, 0.f, 0.f}, {3.f, 1.f, 3.f}), material);
        return Draw(list, camera);
    };
    const ImageRgba start = belt(0.f);
    const ImageRgba moved = belt(0.125f);
    const ImageRgba wrapped = belt(1.f);
    int changed = 0, wrappedChanged = 0;
    // Compares the middle column over 60 rows. More than 10 must change after an eighth of a turn,
    // and none may differ by more than 3 after a whole one, which leaves room for rounding.
    for (int y = 30; y < 90; ++y) {
        const int x = kSize.x / 2;
        changed += Brightness(PixelAt(start, x, y)) != Brightness(PixelAt(moved, x, y));
        wrappedChanged += std::abs(Brightness(PixelAt(start, x, y)) - Brightness(PixelAt(wrapped, x, y))) > 3;
    }
    EXPECT_GT(changed, 10);
    EXPECT_EQ(wrappedChanged, 0);
}

TEST_F(RendererTest, SeeThroughShapesBlendOverWhatIsBehind) {
    DrawList list;
    list.clearColor = {0.f, 0.f, 0.f, 1.f};
    list.AddShape(Shape::Box, At({0.f, 0.f, 2.f}, Vec3(3.f)), Vec4(0.f, 0.f, 1.f, 1.f));
    list.AddShape(Shape::Box, At({0.f, 0.f, -1.f}), Vec4(1.f, 0.f, 0.f, 0.5f));
    const ImageRgba image = Draw(list, Camera::LookAt({0.f, 0.f, -6.f}, {0.f, 0.f, 0.f}));
    const Rgb c = PixelAt(image, kSize.x / 2, kSize.y / 2);
    // Red can come only from the near half-transparent box and mostly blue from the one behind, so
    // both must be present in the mixed pixel.
    EXPECT_GT(c.r, 30);
    EXPECT_GT(c.b, 30);
}

TEST_F(RendererTest, SeeThroughShapesOfDifferentKindsBlendNearestLast) {
    DrawList list;
    list.clearColor = {0.f, 0.f, 0.f, 1.f};
    // The near box is added first on purpose: drawing in list order, or kind by kind, would put
    // the far sphere on top. Leaving light aside, the right order gives blue 0.6 * 0.95 + 0.4 *
    // 0.06 = 0.59 and red 0.6 * 0.1 + 0.4 * 0.57 = 0.29; the wrong order swaps which one leads.
    list.AddShape(Shape::Box, At({0.f, 0.f, -1.f}), Vec4(0.1f, 0.1f, 0.95f, 0.6f));      // near
    list.AddShape(Shape::Sphere, At({0.f, 0.f, 2.f}, Vec3(3.f)), Vec4(0.95f, 0.1f, 0.1f, 0.6f)); // behind it
    const Rgb c = PixelAt(Draw(list, Camera::LookAt({0.f, 0.f, -6.f}, {0.f, 0.f, 0.f})), kSize.x / 2, kSize.y / 2);
    EXPECT_GT(c.b, c.r);
    EXPECT_GT(c.r, 20); // the sphere still shows through
}

TEST_F(RendererTest, ThousandsOfShapesGoInAFewInstancedDrawCalls) {
    DrawList list;
    for (int i = 0; i < 2000; ++i)
        list.AddShape(static_cast<Shape>(i % engine::kPrimitiveShapeCount),
                      At({static_cast<float>(i % 50) - 25.f, 0.f, static_cast<float>(i / 50)}), kGreen);
    Draw(list, DefaultCamera());
    // The counters describe the last frame only, so they are read before anything else is drawn.
    const RenderStats& stats = GetRenderer().LastFrameStats();
    // Each shape is counted once, either as drawn or as culled.
    EXPECT_EQ(stats.meshInstances + stats.culledInstances, 2000);
    // Enough shapes must really be drawn, or the draw call limit below would be met by culling
    // nearly everything.
    EXPECT_GT(stats.meshInstances, 200);
    // At most one call per kind of shape on average, however many instances there are.
    EXPECT_LE(stats.drawCalls, engine::kPrimitiveShapeCount);
}

TEST_F(RendererTest, RoundShapesSmallOnScreenUseTheCoarseMeshAndKeepTheirColour) {
    const Camera camera = DefaultCamera();
    // The camera stays put and only the sphere's size changes: scale 4 must keep the fine mesh,
    // scale 0.3 must use the coarse one.
    for (const auto& [scale, coarse] : {std::pair{4.f, 0}, std::pair{0.3f, 1}}) {
        DrawList list;
        list.clearColor = {0.f, 0.f, 0.f, 1.f};
        list.AddShape(Shape::Sphere, At({0.f, 0.f, 0.f}, Vec3(scale)), kRed);
        const ImageRgba image = Draw(list, camera);
        EXPECT_EQ(GetRenderer().LastFrameStats().coarseInstances, coarse) << scale;
        EXPECT_TRUE(IsMostly(PixelAt(image, camera.WorldToScreen({0.f, 0.f, 0.f}, glm::vec2(kSize))), 'r')) << scale;
    }
}

TEST_F(RendererTest, OnlyShapesWhollyOutOfViewAreLeftOut) {
    // The default camera looks at the origin from -Z; its view is about 9 units wide there.
    const struct {
        Vec3 position;
        Vec3 scale;
        bool drawn;
    } cases[] = {
        {{0.f, 0.f, 0.f}, Vec3(1.f), true},
        {{0.f, 0.f, -12.f}, Vec3(1.f), false},   // behind the camera
        {{30.f, 0.f, 0.f}, Vec3(1.f), false},    // far to the side
        {{30.f, 0.f, 0.f}, Vec3(60.f, 1.f, 1.f), true}, // reaching into view from there
        {{0.f, 0.f, 500.f}, Vec3(1.f), false},   // past the far plane
    };
    for (const auto& c : cases) {
        DrawList list;
        list.AddShape(Shape::Box, At(c.position, c.scale), kGreen);
        Draw(list, DefaultCamera());
        // One shape per list, so the count is 1 or 0. The wide box has its centre out of view at x
        // = 30 but spans x = 0 to 60, so a test of the centre alone would wrongly drop it.
        EXPECT_EQ(GetRenderer().LastFrameStats().meshInstances, c.drawn ? 1 : 0) << c.position.x << " " << c.position.z;
    }
}

TEST_F(RendererTest, ACharacterPoseMovesItsLimbs) {
    const Camera camera = Camera::LookAt({4.f, 1.f, 0.f}, {0.f, 1.f, 0.f}, 40.f); // from the side
    const auto figure = [&](const engine::CharacterMotion& motion) {
        DrawList list;
        list.clearColor = {0.f, 0.f, 0.f, 1.f};
        const engine::CharacterPose pose = engine::ComputeCharacterPose(motion, 0.15f);
        // The pose is passed by address and lives until the lambda returns, so the list is drawn
        // before that.
        list.AddShape(Shape::Character, Mat4(1.f), engine::Material(kRed), &pose);
        return Draw(list, camera);
    };
    const ImageRgba idle = figure({});
    const ImageRgba carrying = figure({.carrying = true});
    Keep(carrying, "carrying");
    // Arms held forward show in front of the chest (+Z is to the left from this side).
    const glm::vec2 size = kSize;
    const glm::vec3 inFront = camera.WorldToScreen({0.29f, 1.38f, 0.45f}, size);
    // The idle figure leaves this point empty and the black background shows; only raised arms can
    // light it.
    EXPECT_EQ(Brightness(PixelAt(idle, inFront)), 0);
    EXPECT_GT(Brightness(PixelAt(carrying, inFront)), 60);
}

} // namespace
} // namespace render::testing

namespace render::testing {
namespace {

TEST_F(RendererTest, FacesAreLitAlikeUnderAnyScaleEvenAFlatOne) {
    // The top of a box faces the sun the same way however the box is stretched.
    const Camera camera = Camera::LookAt({0.f, 8.f, -0.5f}, {0.f, 0.f, 0.f});
    const auto topColour = [&](Vec3 scale) {
        DrawList list;
        list.clearColor = {0.f, 0.f, 0.f, 1.f};
        list.AddShape(Shape::Box, At({0.f, 0.f, 0.f}, scale), kGreen);
        // The sampled point follows the box's top, at half its height: 0.1 for a height of 0.2,
        // and 0 for the flat box.
        return PixelAt(Draw(list, camera), camera.WorldToScreen({0.f, std::max(scale.y, 0.f) * 0.5f, 0.f}, glm::vec2(kSize)));
    };
    const Rgb unit = topColour({2.f, 1.f, 2.f});
    EXPECT_TRUE(IsMostly(unit, 'g'));
    // A scale with a zero in it has no inverse, so normals made with a plain inverse of the matrix
    // would break here. The colour must still match the unit box within 3 steps.
    for (Vec3 scale : {Vec3(4.f, 0.2f, 1.f), Vec3(2.f, 0.f, 2.f)}) {
        SCOPED_TRACE(scale.y);
        const Rgb c = topColour(scale);
        EXPECT_NEAR(c.g, unit.g, 3);
        EXPECT_NEAR(c.r, unit.r, 3);
    }
}

} // namespace
} // namespace render::testing
