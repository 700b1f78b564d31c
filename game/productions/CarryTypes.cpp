/*
 * Connects the resource, zone and player types to the engine and to level start-up.
 * RegisterCarryTypes registers the components under string names and then fills steps of the
 * default level sequence. Those steps run later, on whichever level is passed in, and find their
 * managers through it.
 */
#include "game/productions/CarryTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/LevelSequence.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/Backpack.h"
#include "game/helpers/AnimatorEventsListener.h"
#include "game/helpers/CollisionResolver.h"
#include "game/helpers/StackTopMarker.h"
#include "game/helpers/Ground.h"
#include "game/helpers/Plank.h"
#include "game/managers/InputManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/PackingBox.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/ResourcesZonesGroup.h"

namespace {
using Kestrova::Level;
using Kestrova::LevelStartupStep;

// Each lambda tests its lookup for null, so a level that lacks one of these objects skips that
// step and the rest still run.
void FillStartupSteps(Kestrova::LevelSequence& sequence) {
    sequence.Set(LevelStartupStep::ResourcesManagerSetup, [](Level& level) {
        if (auto* manager = Level::Manager<Kestrova::ResourcesManager>(level.resourcesManager)) manager->Setup();
    });
    sequence.Set(LevelStartupStep::InputManagerCamera, [](Level& level) {
        if (auto* input = Level::Manager<Kestrova::InputManager>(level.inputManager)) input->Setup();
    });
    sequence.Set(LevelStartupStep::PlayerSetup, [](Level& level) {
        if (auto* player = Level::Manager<Kestrova::Player>(level.player)) player->Setup();
    });
    sequence.Set(LevelStartupStep::PlayerToShopPoint, [](Level& level) {
        auto* player = Level::Manager<Kestrova::Player>(level.player);
        // This step needs both the player and the shop. Without a shop, or when the shop has no
        // player point, the player stays where the level put it.
        auto* shop = Level::Manager<Kestrova::ShopController>(level.shopController);
        engine::Transform* point = shop ? shop->PlayerPoint() : nullptr;
        if (!player || !point) return;
        player->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
        // Called after the move, so the body is reset at its new pose and not at the old one.
        player->ResetRigidbody();
    });
    sequence.Set(LevelStartupStep::PlayerDeactivateMining, [](Level& level) {
        if (auto* player = Level::Manager<Kestrova::Player>(level.player)) player->DeactivateMining();
    });
}
} // namespace

namespace Kestrova {

// The strings are the names the types are registered under; they are separate from the class
// names, so renaming a class does not change them.
void RegisterCarryTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Resource>("Resource");
    registry.RegisterComponent<PackingBox>("PackingBox");
    registry.RegisterComponent<ResourcesZone>("ResourcesZone");
    registry.RegisterComponent<ResourcesZonesGroup>("ResourcesZonesGroup");
    registry.RegisterComponent<ResourcesManager>("ResourcesManager");
    registry.RegisterComponent<InputManager>("InputManager");
    registry.RegisterComponent<Backpack>("Backpack");
    registry.RegisterComponent<Player>("Player");
    registry.RegisterComponent<AnimatorEventsListener>("AnimatorEventsListener");
    registry.RegisterComponent<CollisionResolver>("CollisionResolver");
    registry.RegisterComponent<StackTopMarker>("StackTopMarker");
    registry.RegisterComponent<Ground>("Ground");
    registry.RegisterComponent<Plank>("Plank");
    FillStartupSteps(LevelSequence::Defaults());
}

} // namespace Kestrova
