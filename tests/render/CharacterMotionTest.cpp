/*
 * Feeds an animator's parameters and layer weights into CharacterMotionOf and compares the motion
 * it returns for the figure. The first test runs a table of cases, with the animator on a parent
 * object and the figure on its child, so the lookup has to go up the hierarchy. The second has no
 * animator at all and then sets an override on the figure itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/visual/MeshRenderer.h"
#include "render/SceneCollector.h"

namespace render::testing {
namespace {

// The parameter and layer names must match the strings the test sets below. HandLayer starts at
// weight 0, so the figure counts as empty-handed until a case raises it.
constexpr const char* kController = R"({
  "name": "Player",
  "parameters": [ {"name": "IsMove", "type": "bool"}, {"name": "MoveDelta", "type": "float", "default": 1},
                  {"name": "SpeedMultiplier", "type": "float", "default": 1}, {"name": "IsMining", "type": "bool"} ],
  "clips": [ {"name": "Idle", "length": 1} ],
  "layers": [ {"name": "Base", "defaultState": "Idle", "states": [ {"name": "Idle", "clip": "Idle"} ]},
              {"name": "HandLayer", "weight": 0, "defaultState": "Idle", "states": [ {"name": "Idle", "clip": "Idle"} ]} ]
})";

TEST(CharacterMotion, TheFigureShowsWhatItsAnimatorPlays) {
    struct Case {
        bool isMove;
        float moveDelta;
        float speed;
        bool isMining;
        float handWeight;
        engine::CharacterMotion expected;
    } cases[] = {
        {false, 1.f, 1.f, false, 0.f, {}},
        {true, 1.f, 1.5f, false, 0.f, {.walking = true, .speedMultiplier = 1.5f}},
        {true, 0.f, 1.f, true, 0.f, {.swinging = true}}, // braked in front of a block: swings on the spot
        {true, 0.4f, 1.f, false, 1.f, {.walking = true, .carrying = true}},
        {false, 1.f, 1.f, false, 0.3f, {}}, // the hand layer still blending in
    };
    // Each case builds its own world, so no parameter or layer weight carries over from the one
    // before.
    for (const Case& c : cases) {
        engine::World world;
        engine::GameObject& player = world.GetScene().CreateObject("Player");
        auto& animator = player.AddComponent<engine::Animator>();
        animator.SetController(engine::AnimatorController::FromText(kController));
        auto& figure = world.GetScene().CreateObject("Model", &player.GetTransform()).AddComponent<engine::MeshRenderer>(engine::Shape::Character);
        animator.SetBool("IsMove", c.isMove);
        animator.SetFloat("MoveDelta", c.moveDelta);
        animator.SetFloat("SpeedMultiplier", c.speed);
        animator.SetBool("IsMining", c.isMining);
        // Carrying is read from this weight and not from a parameter: 1 counts as carrying, 0.3
        // does not yet.
        animator.SetLayerWeight(animator.GetLayerIndex("HandLayer"), c.handWeight);
        EXPECT_EQ(CharacterMotionOf(figure), c.expected) << c.isMove << c.moveDelta << c.isMining << c.handWeight;
    }
}

TEST(CharacterMotion, AnOverrideWinsAndNoAnimatorMeansStandingStill) {
    engine::World world;
    auto& figure = world.GetScene().CreateObject("Mover").AddComponent<engine::MeshRenderer>(engine::Shape::Character);
    // With neither an animator nor an override the result equals a default motion.
    EXPECT_EQ(CharacterMotionOf(figure), engine::CharacterMotion{});
    figure.SetMotionOverride(engine::CharacterMotion{.carrying = true});
    EXPECT_TRUE(CharacterMotionOf(figure).carrying);
}

} // namespace
} // namespace render::testing
