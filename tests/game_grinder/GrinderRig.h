/*
 * Builds a complete grinder by hand, so tests can choose the recycling time and batch size and
 * watch each stage directly. The constructor creates the object tree, configures the grinder,
 * links it with the receiver, runs Setup and only then places the mine part; the miner and its
 * backpack come last. Tests either give pieces straight to the grinder or Fill the backpack and
 * pass the miner's collider to the receiver's trigger methods. Time moves only when a test steps
 * the shared world, for which Seconds is the shorthand.
 */
#pragma once
// A grinder made in code on the block test world: the ore output zone "GrinderOre" (its
// family Copper, Silver), four conveyor slots riding from y 0 to y 2, the receiver, and a
// miner with a mining backpack of 40 slots that stands in the receiver when told. The mine
// part is placed (and so active) unless told otherwise.
//
//   GrinderRig rig(w, 0.5f, 10);  // recycling time 0.5 s, ten pieces per item
//   rig.Fill(ResourceType::Copper, 6);
//   rig.receiver->OnTriggerEnter(*rig.minerCollider);
#include <memory>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/abstract/IMiner.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/configs/GrinderConfig.h"
#include "game/mining/MiningResource.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/GrinderConveyorSlot.h"
#include "game/mining/grinder/GrinderTypes.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/productions/ResourcesZone.h"
#include "tests/game_mining/BlockTestWorld.h"

namespace grinder_test {

using Kestrova::ResourceGradeType;
using Kestrova::ResourceRaceType;
using Kestrova::ResourceType;

// The least a miner needs for unloading: a transform and a backpack. It has no tool, and its
// backpack is null until the rig assigns one.
class BackpackMiner : public engine::Component, public Kestrova::IMiner {
public:
    engine::Transform& GetMinerTransform() override { return GetTransform(); }
    Kestrova::MiningTool* MiningTool() override { return nullptr; }
    Kestrova::MiningBackpack* MiningBackpack() override { return backpack; }
    Kestrova::MiningBackpack* backpack = nullptr;
};

struct GrinderRig {
    // `batch` is the number of pieces per item for both copper and silver. A batch far above what
    // a test delivers, such as 1000, keeps the grinder from making items, so its counts show
    // exactly how many pieces arrived.
    GrinderRig(mining_test::BlockTestWorld& w, float recyclingTime, int batch, bool placeMinePart = true) : w(w) {
        Kestrova::RegisterGrinderTypes(engine::TypeRegistry::Global());
        auto config = std::make_shared<Kestrova::GrinderConfig>();
        config->RecyclingTime = recyclingTime;
        config->ResourcesRecyclingCoefficientMap.Add(ResourceType::Copper, batch);
        config->ResourcesRecyclingCoefficientMap.Add(ResourceType::Silver, batch);

        engine::GameObject& root = w.world.GetScene().CreateObject("Grinder");
        engine::GameObject& minePart = Child(root, "MinePart", {});
        engine::GameObject& shopPart = Child(root, "ShopPart", {});
        engine::GameObject& oreGroup = Child(shopPart, "OreGroup", {});
        engine::GameObject& slots = Child(shopPart, "Slots", {});
        // One item every 0.5 s with a ride of 1.5 s keeps about three slots busy, so four leave
        // one spare at that recycling time.
        for (int i = 0; i < 4; ++i) Child(slots, "Slot" + std::to_string(i), {}).AddComponent<Kestrova::GrinderConveyorSlot>().GetGameObject().SetActive(false);
        engine::GameObject& receiverObject = Child(minePart, "Receiver", {});
        receiver = &receiverObject.AddComponent<Kestrova::MiningResourceReceiver>();
        receivePoint = &Child(minePart, "ReceivePoint", {0.f, 1.f, 0.f}).GetTransform();

        // The zone is made by the test world and is not parented to the grinder here; the output
        // group passed to Configure is what ties the two together.
        zone = &w.Zone("GrinderOre", ResourceRaceType::Ore, ResourceGradeType::OreClean, true, true);
        zone->GetTransform().SetPosition({5.f, 0.f, 0.f});
        grinder = &root.AddComponent<Kestrova::Grinder>();
        // The output group pairs the zone with the Out point, which is at the height of the top
        // shelf. The named fields must stay in the order in which their struct declares them, or
        // the initializer does not compile.
        grinder->Configure(config, {Kestrova::GrinderOutputGroup{zone, &Child(oreGroup, "Out", {0.f, 2.f, 0.f}).GetTransform()}},
                           {.receiver = receiver, .receivePoint = receivePoint, .slotsParent = &slots.GetTransform(),
                            .downShelf = &Child(shopPart, "Down", {}).GetTransform(), .topShelf = &Child(shopPart, "Top", {0.f, 2.f, 0.f}).GetTransform(),
                            .mineObject = &minePart, .shopObject = &shopPart, .oreGroupObject = &oreGroup});
        // Links the other direction: Configure gave the grinder its receiver, and this gives the
        // receiver the grinder it unloads into.
        receiver->SetGrinder(*grinder);
        grinder->Setup();
        // Has to follow Setup, which hides both parts; placing the mine part is what shows it
        // again. With placeMinePart false a test can see the hidden state first.
        if (placeMinePart) grinder->SetMinePartPosition(w.world.GetScene().CreateObject("GrinderPoint").GetTransform());

        engine::GameObject& minerObject = w.world.GetScene().CreateObject("BackpackMiner");
        miner = &minerObject.AddComponent<BackpackMiner>();
        minerCollider = &minerObject.AddComponent<engine::SphereCollider>();
        minerCollider->SetIsTrigger(true);
        engine::GameObject& bagObject = Child(minerObject, "MiningBackpack", {0.f, 1.f, 0.f});
        backpack = &bagObject.AddComponent<Kestrova::MiningBackpack>();
        GridPreferences grid;
        grid.center = &bagObject.GetTransform();
        grid.xRowSize = 2;
        grid.zRowSize = 2;
        grid.cellSize = {0.3f, 0.3f, 0.3f};
        backpack->SetGridPreferences(grid);
        backpack->Setup();
        // Forty slots are more than the largest fill used in the tests, 20 pieces, so the bag
        // never limits the unloading.
        backpack->SetCapacity(40);
        miner->backpack = backpack;
    }

    // Parents the object first and sets its position afterwards, so `at` is an offset from the
    // parent and not a world position.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
        engine::GameObject& object = parent.GetScene().CreateObject(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        object.GetTransform().SetLocalPosition(at);
        return object;
    }

    // The result is dereferenced at once, so `type` must be one that the test world can supply in
    // the Ore grade as a MiningResource.
    Kestrova::MiningResource& Piece(ResourceType type) {
        return *dynamic_cast<Kestrova::MiningResource*>(w.Take(type, ResourceGradeType::Ore));
    }

    // Does not report a refused piece; keep the total within the backpack's capacity of 40 when a
    // test relies on the exact amount.
    void Fill(ResourceType type, int amount) {
        for (int i = 0; i < amount; ++i) backpack->TryAcceptResource(Piece(type));
    }

    // Converts to frames at 50 per second. Adding 0.5 before the cast rounds to the nearest frame
    // instead of cutting down: 0.15 s is 7.5 frames and becomes 8.
    void Seconds(float seconds) { w.Frames(static_cast<int>(seconds * 50.f + 0.5f)); }

    // Held by reference, so the world must outlive the rig; tests declare it first. The pointers
    // below refer to components in that world's scene and are not the rig's to delete.
    mining_test::BlockTestWorld& w;
    Kestrova::Grinder* grinder = nullptr;
    Kestrova::MiningResourceReceiver* receiver = nullptr;
    Kestrova::ResourcesZone* zone = nullptr;
    engine::Transform* receivePoint = nullptr;
    BackpackMiner* miner = nullptr;
    engine::SphereCollider* minerCollider = nullptr;
    Kestrova::MiningBackpack* backpack = nullptr;
};

} // namespace grinder_test
