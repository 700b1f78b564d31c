// The bin on the fixed step: a player with a stick walks up to it, throws what it carries
// and walks off. The lid follows the player and the items in flight; thrown items go back
// to their pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/SceneFile.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/productions/shopfloor/Trashcan.h"
#include "game/productions/shopfloor/TrashcanTypes.h"
#include "tests/game_carry/PlayerRig.h"

namespace {

using namespace carry_test;
using Kestrova::Trashcan;

constexpr engine::Vec3 kPileAt{-4.f, 0.f, 0.f};
constexpr engine::Vec3 kBinAt{4.f, 0.f, 0.f};

// A player at the origin, a pile of `items` copper 4 m to its left and the bundled bin 4 m
// to its right.
struct BinWorld {
    explicit BinWorld(int items) : rig(w) {
        Kestrova::ResourcesZone& pile = rig.Zone("Pile", kPileAt, false, true);
        for (int i = 0; i < items; ++i) {
            Kestrova::Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::Ore);
            item->GetTransform().SetParent(pile.GetResourceReceiveRootPoint(), false);
            item->GetTransform().SetLocalPosition(pile.GetResourceReceivePosition(*item));
            pile.AddResource(*item);
            thrown.push_back(item);
        }
        Kestrova::RegisterTrashcanTypes(engine::TypeRegistry::Global());
        w.world.Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
        const nlohmann::json scene = {
            {"objects", {{{"name", "Trashcan"}, {"template", "templates/shopfloor/Trashcan.json"}, {"position", {kBinAt.x, 0.f, 0.f}}}}}};
        EXPECT_EQ(engine::LoadSceneJson(w.world, scene, "bin").errors, 0);
        engine::GameObject& object = *w.world.GetScene().Find("Trashcan");
        bin = object.GetComponent<Trashcan>();
        markerSprite = w.world.GetScene().Find("Trashcan/Marker")->GetComponent<engine::SpriteRenderer>();
        lid = &w.world.GetScene().Find("Trashcan/LidHinge/Lid")->GetTransform();
        restingMarkerScale = markerSprite->GetTransform().LocalScale().x;
        bin->Setup(*rig.player);
        w.Frames(10);
    }

    // Walks `metres` along x at 4 m/s, then lets go of the stick.
    void Walk(float metres) {
        const engine::Key key = metres < 0.f ? engine::Key::A : engine::Key::D;
        rig.Hold(key);
        Frames(static_cast<int>(std::abs(metres) / 4.f / CarryTestWorld::kDt));
        rig.Release(key);
    }
    // Ticks, noting whether the lid was ever open and the marker ever grew.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            w.Frames(1);
            lidEverOpened = lidEverOpened || bin->IsLidOpen();
            markerEverGrew = markerEverGrew || markerSprite->GetTransform().LocalScale().x > restingMarkerScale + 0.001f;
            lidHighest = std::max(lidHighest, lid->Position().y);
        }
    }
    float MarkerAlpha() const { return markerSprite->color.w; }

    CarryTestWorld w;
    PlayerRig rig;
    Trashcan* bin = nullptr;
    engine::SpriteRenderer* markerSprite = nullptr;
    engine::Transform* lid = nullptr;
    float restingMarkerScale = 1.f;
    float lidHighest = 0.f;
    std::vector<Kestrova::Resource*> thrown;
    bool lidEverOpened = false;
    bool markerEverGrew = false;
};

TEST(Trashcan, EmptyHandsNeitherPulseNorOpen) {
    BinWorld b(0);
    EXPECT_FLOAT_EQ(b.MarkerAlpha(), Kestrova::IInteractable::kInactiveAlpha);
    b.Walk(4.f);
    b.Frames(60);
    b.Walk(4.f);
    b.Frames(30);
    EXPECT_FALSE(b.markerEverGrew);
    EXPECT_FALSE(b.lidEverOpened);
    EXPECT_LT(b.lidHighest, 1.1f);
    EXPECT_FLOAT_EQ(b.MarkerAlpha(), Kestrova::IInteractable::kInactiveAlpha);
}

TEST(Trashcan, LidClosesOnlyAfterTheLastOfThreeLandedAndItemsReturnToTheirPools) {
    BinWorld b(3);
    b.Walk(-4.f);
    b.Frames(60);
    ASSERT_EQ(b.rig.stack->GetResourcesAmount(), 3);
    EXPECT_FLOAT_EQ(b.MarkerAlpha(), 1.f) << "lit while the player carries something";

    b.Walk(8.f);
    int frames = 0;
    while (b.rig.stack->GetResourcesAmount() > 0 && frames++ < 200) b.Frames(1);
    ASSERT_EQ(b.rig.stack->GetResourcesAmount(), 0);
    EXPECT_TRUE(b.markerEverGrew);
    ASSERT_TRUE(b.bin->IsLidOpen());
    EXPECT_GT(b.lidHighest, 1.3f) << "the lid swings up";
    ASSERT_GT(b.bin->FlyResourcesAmount(), 0) << "the third item is still in the air";

    b.rig.player->GetTransform().SetPosition({0.f, 0.9f, 0.f}); // off the bin at once
    while (b.bin->FlyResourcesAmount() > 0 && frames++ < 200) {
        b.Frames(1);
        if (b.bin->FlyResourcesAmount() > 0) {
            EXPECT_TRUE(b.bin->IsLidOpen()) << "closed with an item in the air";
        }
    }
    b.Frames(1);
    EXPECT_FALSE(b.bin->IsLidOpen());
    EXPECT_FLOAT_EQ(b.MarkerAlpha(), Kestrova::IInteractable::kInactiveAlpha) << "dim again with empty hands";
    for (const Kestrova::Resource* item : b.thrown) EXPECT_FALSE(item->GetGameObject().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(b.w.Take(ResourceType::Copper, ResourceGradeType::Ore), b.thrown.back()) << "the next take is the latest returned";
}

} // namespace
