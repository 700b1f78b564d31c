/*
 * Runs mesh renderers, particle effects and lights as components of real scene objects and checks
 * what they report, without drawing anything. The fixture gives each test its own World, in which
 * Make creates the objects and Frames moves time on in fixed steps. Renderer tests cover bounds,
 * shared and per-renderer materials, scene loading and cloning. The particle tests configure an
 * effect, start it, tick the world and then count the live particles, so their expected numbers
 * follow from the step length, the rates and the lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/Light.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleEffect.h"
#include "engine/visual/VisualTypes.h"

using namespace engine;

namespace {

class VisualComponentsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this call repeats against the same
    // process-wide registry, while world_ starts out fresh.
    VisualComponentsTest() { RegisterVisualTypes(TypeRegistry::Global()); }
    GameObject& Make(const char* name) { return world_.GetScene().CreateObject(name); }
    // One frame is 0.02 s, so five frames make up the 0.1 s durations used below.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Tick(0.02f);
    }
    World world_;
};

TEST_F(VisualComponentsTest, LocalBoundsFollowTheMeshSizeAndOffsetForStacking) {
    // A bar whose origin is at its underside: height 0.4, nothing below the origin.
    auto& bar = Make("Bar").AddComponent<MeshRenderer>(Shape::Box, Vec4(1.f), Vec3(0.8f, 0.4f, 0.3f));
    // The offset is half the height, which moves the box from -0.2 .. 0.2 to 0 .. 0.4 and puts its
    // underside on the origin.
    bar.SetOffset({0.f, 0.2f, 0.f});
    const Bounds b = bar.LocalBounds();
    EXPECT_FLOAT_EQ(b.Size().y, 0.4f);
    EXPECT_FLOAT_EQ(b.Max().y, 0.4f);
    EXPECT_FLOAT_EQ(b.Size().y - b.Max().y, 0.f); // distance from origin down to the underside
    // The object's own scale is not part of its local bounds.
    bar.GetTransform().SetLocalScale(Vec3(3.f));
    // With the scale of 3 included this would be 1.2.
    EXPECT_FLOAT_EQ(bar.LocalBounds().Size().y, 0.4f);
}

TEST_F(VisualComponentsTest, MaterialInstancesArePerRendererAndASwapDropsThem) {
    const MaterialPtr copper = MakeMaterial({0.8f, 0.4f, 0.2f, 1.f}, "Copper");
    auto& a = Make("A").AddComponent<MeshRenderer>();
    auto& b = Make("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(copper);
    b.SetSharedMaterial(copper);

    // GetMaterial gives the renderer a copy of its own to edit; writing to the shared material
    // instead would recolour b and copper as well.
    a.GetMaterial().color = {1.f, 0.f, 0.f, 1.f};
    EXPECT_EQ(a.GetMaterial().name, "Copper (Instance)");
    EXPECT_EQ(a.Color(), Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(b.Color(), copper->color);     // the other renderer keeps the shared look
    EXPECT_EQ(copper->color, Vec4(0.8f, 0.4f, 0.2f, 1.f));
    EXPECT_EQ(&a.GetMaterial(), &a.GetMaterial()); // one instance per renderer

    const MaterialPtr silver = MakeMaterial(Vec4(0.7f), "Silver");
    a.SetSharedMaterial(silver);
    // Without this drop the red instance would go on hiding the newly assigned silver.
    EXPECT_FALSE(a.HasMaterialInstance());
    EXPECT_EQ(a.Color(), silver->color);
}

TEST_F(VisualComponentsTest, RenderersLoadFromSceneFilesWithNamedMaterials) {
    auto stripes = std::make_shared<Material>(Vec4(0.3f, 0.3f, 0.3f, 1.f), "Belt");
    stripes->pattern = TexturePattern::Stripes;
    // The material has to be in the asset store before the scene loads, under the very path that
    // the scene's "material" field names.
    world_.Assets().Add("materials/Belt.json", stripes);
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Belt", "components": [{"type": "MeshRenderer", "fields": {
            "shape": "Box", "size": [1, 0.1, 4], "material": "materials/Belt.json"}}]},
        {"name": "Lamp", "components": [{"type": "Light", "fields": {"type": "Spot", "spotAngle": 30}}]}
    ]})");
    EXPECT_EQ(LoadSceneJson(world_, scene, "yard.json").errors, 0);
    const auto* belt = world_.GetScene().Find("Belt")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(belt);
    // Compares pointers: the renderer must hold the stored material itself, not an equal copy.
    EXPECT_EQ(belt->SharedMaterial(), stripes);
    EXPECT_FLOAT_EQ(belt->LocalBounds().Size().z, 4.f);
    const auto* lamp = world_.GetScene().Find("Lamp")->GetComponent<Light>();
    EXPECT_EQ(lamp->type, LightType::Spot);
    EXPECT_FLOAT_EQ(lamp->spotAngle, 30.f);
}

TEST_F(VisualComponentsTest, ACloneKeepsShapeSizeAndTheColourOfACodeMadeMaterial) {
    auto& original = Make("Ore");
    auto& renderer = original.AddComponent<MeshRenderer>(Shape::Capsule, Vec4(1.f), Vec3(0.5f));
    // This material has no asset path to be found by, so the clone has to get the colour some
    // other way than by looking up a name.
    renderer.SetSharedMaterial(MakeMaterial({0.1f, 0.9f, 0.1f, 1.f}));
    GameObject& copy = world_.GetScene().Instantiate(original);
    const auto* cloned = copy.GetComponent<MeshRenderer>();
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->GetShape(), Shape::Capsule);
    EXPECT_EQ(cloned->Size(), Vec3(0.5f));
    EXPECT_EQ(cloned->Color(), Vec4(0.1f, 0.9f, 0.1f, 1.f));
}

TEST_F(VisualComponentsTest, ABurstSetRightAfterPlayIsTheOneEmitted) {
    auto& effect = Make("Chips").AddComponent<ParticleEffect>();
    effect.Settings().startLifetime = 10.f;
    effect.SetBurst(0, {0.f, 5.f});
    effect.Play();
    // Play itself emits nothing yet; the burst is read on the next tick, which is why 12 particles
    // appear and not 5.
    effect.SetBurst(0, {0.f, 12.f}); // the caller adjusts the playing effect
    Frames(1);
    EXPECT_EQ(effect.Simulation().Particles().size(), 12u);
    Frames(3);
    EXPECT_EQ(effect.Simulation().Particles().size(), 12u); // a burst fires once per cycle
}

TEST_F(VisualComponentsTest, EmissionEndsAfterTheMainDurationAndPlayingEndsWithTheLastParticle) {
    auto& effect = Make("Puff").AddComponent<ParticleEffect>();
    effect.SetDuration(0.1f);
    effect.Settings().rateOverTime = 100.f;
    effect.Settings().startLifetime = 0.2f; // lives 0.15 .. 0.25 s
    effect.Play();
    Frames(6); // past 0.1 s
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying());
    const std::size_t emitted = effect.Simulation().Particles().size();
    // 100 particles a second for 0.1 s make 10; the margin of one allows for how the emission
    // falls across the frames.
    EXPECT_NEAR(static_cast<double>(emitted), 10.0, 1.0);
    // A particle born at 0.1 s dies by 0.35 s at the latest, and the twenty frames reach 0.4 s.
    Frames(14); // 0.28 s later every particle has died
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(VisualComponentsTest, LoopingRefiresBurstsEachCycleAndStopEndsIt) {
    auto& effect = Make("Sparks").AddComponent<ParticleEffect>();
    effect.SetDuration(0.1f);
    effect.Settings().looping = true;
    effect.Settings().startLifetime = 10.f;
    effect.SetBurst(0, {0.05f, 3.f});
    effect.Play();
    Frames(15); // 0.3 s: three cycles
    // The burst fires at 0.05, 0.15 and 0.25 s with 3 particles each, and none of them dies within
    // its ten seconds.
    EXPECT_EQ(effect.Simulation().Particles().size(), 9u);
    effect.Stop();
    // Another 0.2 s would bring two more cycles, and so 6 more particles, had Stop not ended the
    // emission.
    Frames(10);
    EXPECT_EQ(effect.Simulation().Particles().size(), 9u); // stopped: no more, the chips fly on
    // Passing true ends playing at once, although the particles still have most of their ten
    // seconds left.
    effect.Stop(true);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(VisualComponentsTest, DeactivatingAnEffectClearsItAndPlayOnAwakeStartsItAgain) {
    GameObject& object = Make("Smoke");
    auto& effect = object.AddComponent<ParticleEffect>();
    effect.SetPlayOnAwake(true);
    effect.Settings().looping = true;
    effect.Settings().rateOverTime = 50.f;
    // Play is not called in this test: switching the object off and on again, after the settings
    // are made, is what starts the effect.
    object.SetActive(false);
    object.SetActive(true);
    Frames(5);
    EXPECT_FALSE(effect.Simulation().Particles().empty());
    object.SetActive(false); // back to a pool: nothing left flying
    EXPECT_TRUE(effect.Simulation().Particles().empty());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(VisualComponentsTest, ParticlesStayUnderTheCapAndTakeTheMaterialTint) {
    auto& effect = Make("Dust").AddComponent<ParticleEffect>();
    effect.Settings().maxParticles = 8;
    effect.SetBurst(0, {0.f, 50.f});
    effect.Settings().startColor = {1.f, 1.f, 1.f, 0.5f};
    effect.SetSharedMaterial(MakeMaterial({0.2f, 0.4f, 0.6f, 1.f}));
    effect.Play();
    Frames(1);
    EXPECT_EQ(effect.Simulation().Particles().size(), 8u);
    // The tint is the product of start colour and material colour, channel by channel; alpha is
    // 0.5 * 1 = 0.5.
    EXPECT_EQ(effect.ParticleColor(), Vec4(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST_F(VisualComponentsTest, ALightIsOnWhileItsObjectIsActiveAndItIsEnabled) {
    GameObject& sun = Make("GlobalLight");
    auto& light = sun.AddComponent<Light>();
    EXPECT_TRUE(light.IsOn());
    sun.SetActive(false);
    EXPECT_FALSE(light.IsOn());
    // The object is active again before the light is disabled, so the last check can fail or pass
    // only through the component's own switch.
    sun.SetActive(true);
    light.SetEnabled(false);
    EXPECT_FALSE(light.IsOn());
}

} // namespace
