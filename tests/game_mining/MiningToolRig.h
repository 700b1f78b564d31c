/*
 * Builds the input object, the body and its child parts first, then adds the player, hands it the
 * parts and calls Setup last, when everything it refers to exists. Mining is switched off at the
 * end, so a test starts from a known state and turns it on itself. The test then holds keys,
 * places blocks around the reach and lets the world's frames run. The pointers refer to objects
 * owned by the world's scene, so the rig must not be used after that world is gone.
 */
#pragma once
// A player made in code with its mining parts on a block test world: the capsule body at
// the origin facing +z, an animator whose mining layer swings while "IsMining" is set and
// raises "Hit" 0.3 s into each 0.5 s swing, the mining behaviour's reach (a trigger sphere
// of radius 2 around a point 0.5 m up), the pick with its tip, mining power 1, and the
// input manager with a keyboard-steered joystick.
//
//   MiningToolRig rig(w);   // or MiningToolRig rig(w, controllerJson) with another animator
//   rig.player->ActivateMining();
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/Backpack.h"
#include "game/configs/UpgradeConfig.h"
#include "game/helpers/AnimatorEventsListener.h"
#include "game/managers/InputManager.h"
#include "game/mining/MiningBehaviour.h"
#include "tests/game_mining/BlockTestWorld.h"

namespace mining_test {

inline constexpr const char* kMiningAnimator = R"({
  "name": "Player",
  "parameters": [
    {"name": "IsMove", "type": "bool"}, {"name": "MoveDelta", "type": "float", "default": 1},
    {"name": "SpeedMultiplier", "type": "float", "default": 1}, {"name": "IsMiningMode", "type": "bool"},
    {"name": "IsMining", "type": "bool"}, {"name": "IsWaitMining", "type": "bool"}],
  "clips": [{"name": "Idle", "length": 1.0, "loop": true},
            {"name": "Swing", "length": 0.5, "loop": true, "events": [{"time": 0.3, "function": "Hit"}]}],
  "layers": [
    {"name": "Base", "weight": 1, "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]},
    {"name": "MiningLayer", "weight": 0, "defaultState": "Ready",
     "states": [{"name": "Ready", "clip": "Idle"}, {"name": "Swing", "clip": "Swing"}],
     "transitions": [{"from": "Ready", "to": "Swing", "conditions": [{"parameter": "IsMining", "mode": "if"}]},
                     {"from": "Swing", "to": "Ready", "conditions": [{"parameter": "IsMining", "mode": "ifNot"}]}]}]
})";

struct MiningToolRig {
    explicit MiningToolRig(BlockTestWorld& w, const nlohmann::json& animatorController = nlohmann::json::parse(kMiningAnimator))
        : w(w) {
        engine::Scene& scene = w.world.GetScene();
        engine::GameObject& inputObject = scene.CreateObject("InputManager");
        joystick = &inputObject.AddComponent<engine::Joystick>();
        input = &inputObject.AddComponent<Kestrova::InputManager>();
        // The input manager gets its joystick before the player is made, so input is complete when
        // the player is set up.
        input->SetJoystick(*joystick);
        carry_test::CarryTestWorld::ReadFields(*input, {{"joystickSensitivity", 0.1f}});

        engine::GameObject& body = scene.CreateObject("Player");
        auto& capsule = body.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        // Half of the 1.8 height, so the capsule's bottom is at y = 0 and the body's origin lies
        // at its feet.
        capsule.SetCenter({0.f, 0.9f, 0.f});
        rigidbody = &body.AddComponent<engine::Rigidbody>();
        // Keeps physics contacts from tipping the capsule over or turning it away from +z.
        rigidbody->SetConstraints(engine::BodyConstraints::FreezeRotation());
        animator = &body.AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::FromJson(animatorController));
        // Sits on the animator's object and is given to the tool below; this is the link between
        // the clip's "Hit" and the pick.
        listener = &body.AddComponent<Kestrova::AnimatorEventsListener>();
        engine::GameObject& hands = Child(body, "Hands", {0.f, 1.f, 0.4f});
        stack = &hands.AddComponent<Kestrova::Backpack>();

        engine::GameObject& reach = Child(body, "MiningReach", {0.f, 0.5f, 0.f});
        auto& sphere = reach.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(2.f);
        // A trigger reports overlaps without pushing, so blocks within the reach do not hold the
        // player off.
        sphere.SetIsTrigger(true);
        behaviour = &reach.AddComponent<Kestrova::MiningBehaviour>();
        engine::GameObject& pick = Child(body, "Pick", {0.3f, 1.f, 0.5f});
        tool = &pick.AddComponent<Kestrova::MiningTool>();
        // With the body at the origin and not turned, the tip is at (0.3, 1, 0.5 + 0.3) = (0.3, 1,
        // 0.8).
        tool->SetParts(listener, Child(pick, "Tip", {0.f, 0.f, 0.3f}).GetTransform());

        player = &body.AddComponent<Kestrova::Player>();
        player->SetBackpack(*stack);
        player->SetRigidbody(*rigidbody);
        player->SetAnimator(*animator);
        player->SetMiningParts(*tool, *behaviour);
        player->SetInteractionConfig(w.interaction);
        player->SetDefaultSpeed(4.f);
        auto upgrades = std::make_shared<Kestrova::UpgradeConfig>();
        // Fixed values keep the tests apart from the game's balance: with a power of 1, the
        // numbers of a test follow from the block's health alone.
        upgrades->UpgradeParamsData = {{Kestrova::UpgradeType::Speed, 1.f},
                                       {Kestrova::UpgradeType::HandCapacity, 5.f},
                                       {Kestrova::UpgradeType::Power, 1.f}};
        player->SetUpgradeConfig(upgrades);
        // Comes after all the setters, so the player is set up with its parts and upgrade values
        // in place.
        player->Setup();
        player->DeactivateMining();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vec3 at) {
        engine::GameObject& child = parent.GetScene().CreateObject(name);
        // The parent is set first and the local position after it, so `at` is measured from the
        // parent and moves along with it.
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        child.GetTransform().SetLocalPosition(at);
        return child;
    }

    // A block at `degrees` off the facing (+z), `distance` from the reach's centre.
    Kestrova::Block& BlockAt(float degrees, float distance, BlockDesign design = {}) {
        const engine::Vec3 centre = behaviour->GetTransform().Position();
        // The angle is measured from the world's +z, so it is off the facing only while the player
        // has not turned. Turning about the up axis keeps the height: 0 degrees at distance 1.5
        // gives (0, 0.5, 1.5) with the player at the origin. A distance above 2 puts the block's
        // centre outside the reach.
        const engine::Vec3 offset = engine::math::AngleAxis(degrees, engine::math::kUp) * engine::math::kForward * distance;
        return w.MakeBlock(design, centre + offset);
    }

    // Changes the key state and runs no frame. The key stays down until Release is called for it.
    void Hold(engine::Key key) { w.world.GetOrAddSystem<engine::InputSystem>().State().KeyDown(key); }
    void Release(engine::Key key) { w.world.GetOrAddSystem<engine::InputSystem>().State().KeyUp(key); }

    // A reference, not a copy: the world must outlive the rig.
    BlockTestWorld& w;
    engine::Joystick* joystick = nullptr;
    Kestrova::InputManager* input = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    engine::Animator* animator = nullptr;
    Kestrova::AnimatorEventsListener* listener = nullptr;
    Kestrova::Backpack* stack = nullptr;
    Kestrova::MiningBehaviour* behaviour = nullptr;
    Kestrova::MiningTool* tool = nullptr;
    Kestrova::Player* player = nullptr;
};

} // namespace mining_test
