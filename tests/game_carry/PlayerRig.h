/*
 * Builds a floor, an input object and a complete player inside an existing CarryTestWorld, then
 * gives tests direct pointers to the parts. Keys pressed through the rig change the world's input
 * state, and running the world's frames carries them through joystick and input manager to the
 * player. The scene holds the objects while the rig keeps only plain pointers, so the rig is of
 * use only while its world lives. Tests either let physics act or call the player's trigger
 * methods with a collider the rig has added.
 */
#pragma once
// A player made in code on a carry test world: a capsule body with its carried stack, the
// input manager with a keyboard-steered joystick (no camera: forward is +z), speed 4 m/s,
// hand capacity 5.9, and helpers for trigger zones.
//
//   PlayerRig rig(w);
//   rig.Hold(engine::Key::D);   // a drag to the right (+x) from the next frame
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/Backpack.h"
#include "game/configs/UpgradeConfig.h"
#include "game/managers/InputManager.h"
#include "tests/game_carry/CarryTestWorld.h"

namespace carry_test {

struct PlayerRig {
    explicit PlayerRig(CarryTestWorld& w, engine::Vec3 at = {0.f, 0.9f, 0.f}) : w(w) {
        engine::Scene& scene = w.world.GetScene();
        w.world.GetOrAddSystem<engine::PhysicsSystem>();
        engine::GameObject& floor = scene.CreateObject("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        // The box is 1 high and centred at y -0.5, so its top lies at y 0. It reaches 30 in each
        // direction along the ground, which leaves room for zones placed 10 away.
        floor.AddComponent<engine::BoxCollider>().SetSize({60.f, 1.f, 60.f});

        engine::GameObject& inputObject = scene.CreateObject("InputManager");
        joystick = &inputObject.AddComponent<engine::Joystick>();
        input = &inputObject.AddComponent<Kestrova::InputManager>();
        input->SetJoystick(*joystick);
        // A keyboard push has magnitude 1, well past 0.1, so any single key starts a drag. Tests
        // may write this field again later.
        CarryTestWorld::ReadFields(*input, {{"joystickSensitivity", 0.1f}});

        engine::GameObject& body = scene.CreateObject("Player");
        body.GetTransform().SetPosition(at);
        auto& capsule = body.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        // Half of 1.8 is 0.9, the default height of the body, so the player starts standing on the
        // floor instead of falling or overlapping it.
        capsule.SetHeight(1.8f);
        rigidbody = &body.AddComponent<engine::Rigidbody>();
        // Contacts must not tip the capsule over; the facing is left to the player's own turning.
        rigidbody->SetConstraints(engine::BodyConstraints::FreezeRotation());
        engine::GameObject& hands = scene.CreateObject("Hands");
        hands.GetTransform().SetParent(&body.GetTransform(), false);
        hands.GetTransform().SetLocalPosition({0.f, 0.5f, 0.4f});
        stack = &hands.AddComponent<Kestrova::Backpack>();
        engine::GameObject& sign = scene.CreateObject("MaxIndicator");
        sign.GetTransform().SetParent(&body.GetTransform(), false);

        player = &body.AddComponent<Kestrova::Player>();
        player->SetBackpack(*stack);
        player->SetRigidbody(*rigidbody);
        player->SetMaxIndicator(sign);
        player->SetInteractionConfig(w.interaction);
        player->SetDefaultSpeed(4.f);
        auto upgrades = std::make_shared<Kestrova::UpgradeConfig>();
        // The fraction in 5.9 is deliberate: rounding down gives 5 while rounding to nearest would
        // give 6, so a test can tell them apart.
        upgrades->UpgradeParamsData = {{Kestrova::UpgradeType::Speed, 1.f}, {Kestrova::UpgradeType::HandCapacity, 5.9f}};
        player->SetUpgradeConfig(upgrades);
        // Setup comes last, after every reference and value above has been assigned, since speed
        // and capacity are expected to be right as soon as the constructor returns.
        player->Setup();
    }

    // A trigger zone of `size` at `at`: a resource zone set up under "Yard_<name>".
    Kestrova::ResourcesZone& Zone(const std::string& name, engine::Vec3 at, bool receiving, bool sending,
                                  ResourceRaceType race = ResourceRaceType::Ore, ResourceGradeType grade = ResourceGradeType::Ore) {
        Kestrova::ResourcesZone& zone = w.Zone(name, race, grade, receiving, sending);
        zone.GetTransform().SetPosition(at);
        Trigger(zone.GetGameObject());
        return zone;
    }
    // Static, so that objects which are not resource zones, such as a screen or a machine, can get
    // a trigger box too.
    static engine::BoxCollider& Trigger(engine::GameObject& object, engine::Vec3 size = {2.f, 2.f, 2.f}) {
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return box;
    }

    // This only marks the key as down, and it stays down until Release. The player reacts when the
    // world next runs frames.
    void Hold(engine::Key key) { w.world.GetOrAddSystem<engine::InputSystem>().State().KeyDown(key); }
    void Release(engine::Key key) { w.world.GetOrAddSystem<engine::InputSystem>().State().KeyUp(key); }

    // Not owned. A fixture must declare its world before its rig.
    CarryTestWorld& w;
    engine::Joystick* joystick = nullptr;
    Kestrova::InputManager* input = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    Kestrova::Backpack* stack = nullptr;
    Kestrova::Player* player = nullptr;
};

} // namespace carry_test
