/*
 * Builds a small engine world, collects it into a draw list and draws that through the shared
 * renderer, so the path from scene objects to pixels is tested as a whole. The fixture sets up the
 * camera, sun and floor; each test adds its own objects, draws, and looks up pixels by world
 * position. Drawing does not advance the world, so tests that need time to pass tick it
 * themselves.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/World.h"
#include "engine/visual/Light.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleEffect.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextLabel.h"
#include "render/FontAtlas.h"
#include "render/SceneCollector.h"

namespace render::testing {
namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;

// A small yard: a floor, a sun, a camera looking down at three coloured things.
class SceneRenderTest : public GlTest {
protected:
    SceneRenderTest() {
        // The camera system gets the same size as the picture, so that the scene's view and the
        // drawn image agree.
        engine::CameraSystem::Of(world_).SetScreenSize(glm::vec2(kSize));
        GameObject& cam = Object("Main Camera", {0.f, 8.f, -8.f});
        cam.GetTransform().LookAt({0.f, 0.f, 0.f});
        cam.AddComponent<engine::Camera>().fieldOfView = 50.f;
        sun_ = &Object("GlobalLight", {0.f, 10.f, 0.f});
        sun_->GetTransform().SetEulerAngles({60.f, 30.f, 0.f});
        sun_->AddComponent<engine::Light>();
        Object("Floor", {0.f, 0.f, 0.f}).AddComponent<engine::MeshRenderer>(engine::Shape::Plane, Vec4(0.4f, 0.4f, 0.4f, 1.f),
                                                                             Vec3(30.f, 1.f, 30.f));
    }

    GameObject& Object(const char* name, Vec3 position) {
        GameObject& o = world_.GetScene().CreateObject(name);
        o.GetTransform().SetPosition(position);
        return o;
    }

    // One camera serves both collecting and drawing. The world is read as it stands at the call,
    // so changes made between two calls show up in the second picture.
    ImageRgba DrawScene() {
        const Camera camera = SceneCamera(world_, glm::vec2(kSize));
        DrawList list;
        CollectScene(world_, camera, list);
        return Draw(list, camera);
    }

    // The camera is worked out again from the world, so the lookup fits the image only if the
    // scene's camera has not moved since it was drawn.
    Rgb At(const ImageRgba& image, Vec3 world) {
        return PixelAt(image, SceneCamera(world_, glm::vec2(kSize)).WorldToScreen(world, glm::vec2(kSize)));
    }

    engine::World world_;
    GameObject* sun_ = nullptr;
};

TEST_F(SceneRenderTest, ThePictureShowsEachObjectInItsColourWhereTheSceneHasIt) {
    Object("Ore", {-3.f, 0.5f, 0.f}).AddComponent<engine::MeshRenderer>(engine::Shape::Box, Vec4(0.9f, 0.15f, 0.1f, 1.f));
    auto& gem = Object("Gem", {3.f, 0.5f, 0.f}).AddComponent<engine::MeshRenderer>(engine::Shape::Sphere);
    gem.SetSharedMaterial(engine::MakeMaterial({0.1f, 0.3f, 0.95f, 1.f}, "Sapphire"));
    GameObject& hidden = Object("Hidden", {0.f, 0.5f, 3.f});
    hidden.AddComponent<engine::MeshRenderer>(engine::Shape::Box, Vec4(0.1f, 0.9f, 0.1f, 1.f));
    hidden.SetActive(false);
    Object("Marking", {0.f, 0.01f, -2.f}).AddComponent<engine::SpriteRenderer>(engine::SpriteShape::Square, glm::vec2(2.f),
                                                                               Vec4(1.f, 0.9f, 0.1f, 1.f));

    const ImageRgba image = DrawScene();
    Keep(image, "scene");
    EXPECT_TRUE(IsMostly(At(image, {-3.f, 0.5f, 0.f}), 'r'));
    EXPECT_TRUE(IsMostly(At(image, {3.f, 0.5f, 0.f}), 'b'));
    const Rgb marking = At(image, {0.f, 0.f, -2.f});
    // Yellow has two strong channels, which IsMostly would reject, so each channel is checked
    // against its own limit.
    EXPECT_GT(marking.r, 150);
    EXPECT_GT(marking.g, 150);
    EXPECT_LT(marking.b, 90);
    // An inactive object is not drawn: the floor shows there.
    const Rgb behindHidden = At(image, {0.f, 0.5f, 3.f});
    EXPECT_FALSE(IsMostly(behindHidden, 'g'));
    // Not blank: besides the floor there is a good number of coloured pixels.
    const Rgb floor = At(image, {0.f, 0.f, 2.f});
    int other = 0;
    // Counts pixels whose summed channels differ from the floor sample by more than 30, whatever
    // their colour.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) other += std::abs(Brightness(PixelAt(image, x, y)) - Brightness(floor)) > 30;
    EXPECT_GT(other, 400);
}

TEST_F(SceneRenderTest, SwitchingTheGlobalLightObjectOffDarkensTheYard) {
    // Both pictures are sampled at the same bare floor point, so the sun is all that differs.
    const int lit = Brightness(At(DrawScene(), {1.f, 0.f, 1.f}));
    sun_->SetActive(false);
    const int dark = Brightness(At(DrawScene(), {1.f, 0.f, 1.f}));
    EXPECT_LT(dark, lit - 60);
}

TEST_F(SceneRenderTest, AMaterialInstanceRecolorsOnlyItsRenderer) {
    const engine::MaterialPtr copper = engine::MakeMaterial({0.9f, 0.3f, 0.1f, 1.f}, "Copper");
    auto& a = Object("A", {-2.f, 0.5f, 0.f}).AddComponent<engine::MeshRenderer>(engine::Shape::Box);
    auto& b = Object("B", {2.f, 0.5f, 0.f}).AddComponent<engine::MeshRenderer>(engine::Shape::Box);
    a.SetSharedMaterial(copper);
    b.SetSharedMaterial(copper);
    // Both boxes share the copper material until this call gives A one of its own. Were the shared
    // one changed, B would turn blue as well.
    a.GetMaterial().color = {0.1f, 0.2f, 0.95f, 1.f};
    const ImageRgba image = DrawScene();
    EXPECT_TRUE(IsMostly(At(image, {-2.f, 0.5f, 0.f}), 'b'));
    EXPECT_TRUE(IsMostly(At(image, {2.f, 0.5f, 0.f}), 'r'));
}

TEST_F(SceneRenderTest, ParticlesShowInTheirMaterialColourAfterTheyAreEmitted) {
    auto& effect = Object("BlockDestroy", {0.f, 1.f, 0.f}).AddComponent<engine::ParticleEffect>();
    effect.Settings().startSize = 0.4f;
    effect.Settings().endSize = 1.f;
    // Without speed or gravity the particles are not carried away from the point sampled below.
    effect.Settings().startSpeed = 0.f;
    effect.Settings().gravity = 0.f;
    effect.SetBurst(0, {0.f, 1.f});
    effect.SetSharedMaterial(engine::MakeMaterial({0.1f, 0.9f, 0.2f, 1.f}));
    effect.Play();
    EXPECT_FALSE(IsMostly(At(DrawScene(), {0.f, 1.f, 0.f}), 'g')); // nothing until the next frame
    // Play only starts the effect; particles appear once the world has ticked.
    world_.Tick(0.02f);
    EXPECT_TRUE(IsMostly(At(DrawScene(), {0.f, 1.f, 0.f}), 'g'));
}

TEST_F(SceneRenderTest, WorldTextDrawsInItsColourAroundItsPosition) {
    FontAtlas fonts;
    GetRenderer().SetFont(&fonts);
    auto& label = Object("Price", {0.f, 1.f, 0.f}).AddComponent<engine::TextLabel>("1234", 1.2f);
    label.color = {1.f, 0.1f, 0.1f, 1.f};
    const ImageRgba image = DrawScene();
    Keep(image, "text");
    // The renderer is shared by later tests while the atlas ends with this one, so the pointer
    // must be cleared before the function returns.
    GetRenderer().SetFont(nullptr);
    int red = 0;
    const glm::vec3 centre = SceneCamera(world_, glm::vec2(kSize)).WorldToScreen({0.f, 1.f, 0.f}, glm::vec2(kSize));
    // Letters are thin strokes with gaps, so a single pixel could miss them. The count covers 41 x
    // 17 = 697 pixels around the label's centre, and more than 20 must be red.
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -20; dx <= 20; ++dx)
            red += IsMostly(PixelAt(image, static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy), 'r');
    EXPECT_GT(red, 20);
}

} // namespace
} // namespace render::testing
