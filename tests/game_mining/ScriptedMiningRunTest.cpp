// The bundled game on real physics, the player put straight into the first level (the mine
// entrances and the lift come later): it mines until the level's share is reached, collects
// until the backpack's full sign shows, stands until every piece is at rest, and pauses.
// After a restart the blocks, the destroyed share and the pieces on the floor are as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/InputFeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/mining/MiningResource.h"
#include "game/mining/blocks/Block.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"
#include "tests/game_core/TempDataFolder.h"

using namespace Kestrova;

namespace {

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.f, v.z}; }

class BundledMine {
public:
    explicit BundledMine(const std::filesystem::path& dataDir) {
        options.headless = true;
        options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
        options.dataDir = dataDir;
        options.seed = 5;
        world = std::make_unique<engine::World>();
        std::string error;
        loaded = kestrova_app::SetUpWorld(*world, options, error);
        EXPECT_TRUE(loaded) << error;
        feed = std::make_unique<kestrova_app::InputFeed>(*world);
        Frames(2);
        mines = Mediator::Instance()->Get<MinesController>();
        player = Mediator::Instance()->Get<Player>();
    }

    // What the ride down will do: show the mine, switch mining on, stand at its point.
    void EnterLevel() {
        mines->EnterMine();
        player->ActivateMining();
        player->GetTransform().SetPosition(mines->CurrentMine()->PlayerPoint()->Position());
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(options.frameStep);
            feed->EndFrame();
        }
    }
    void Steer(engine::Vec3 direction) {
        direction = Flat(direction);
        const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        if (length < 1e-4f) return;
        kestrova_app::ScriptedEvent stick;
        stick.kind = kestrova_app::ScriptedEvent::Kind::Stick;
        stick.x = direction.x / length;
        stick.y = direction.z / length;
        feed->Apply(stick);
    }
    void Release() { feed->Apply(kestrova_app::ScriptedEvent{}); }

    // Steers a frame at a time toward the nearest target until `done`; false at the limit.
    template <class Target, class Done>
    bool SteerUntil(Target nearest, Done done, int frameLimit) {
        for (int frame = 0; frame < frameLimit; ++frame) {
            if (done()) break;
            if (auto to = nearest()) Steer(*to - player->GetTransform().Position());
            Frames(1);
        }
        Release();
        Frames(1);
        return done();
    }

    MineGrid& Level() const { return *mines->CurrentMineLevel(); }
    float Target() const { return mines->CurrentMine()->TargetDestructedProgress(); }

    std::optional<engine::Vec3> NearestBlock() const {
        std::optional<engine::Vec3> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& block : Level().Blocks()) {
            if (!block) continue;
            const float distance = glm::length(Flat(block->GetTransform().Position() - player->GetTransform().Position()));
            if (distance < bestDistance) bestDistance = distance, best = block->GetTransform().Position();
        }
        return best;
    }
    std::vector<MiningResource*> FloorPieces() const {
        std::vector<MiningResource*> pieces;
        for (engine::Transform* child : Level().ResourcesParent()->Children())
            if (auto* piece = child->GetGameObject().GetComponent<MiningResource>(); piece && child->GetGameObject().ActiveSelf())
                pieces.push_back(piece);
        return pieces;
    }
    std::optional<engine::Vec3> NearestCollectablePiece() const {
        std::optional<engine::Vec3> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (MiningResource* piece : FloorPieces()) {
            if (!piece->CanCollect()) continue;
            const float distance = glm::length(Flat(piece->GetTransform().Position() - player->GetTransform().Position()));
            if (distance < bestDistance) bestDistance = distance, best = piece->GetTransform().Position();
        }
        return best;
    }

    PlayerDB& Record() const { return *Mediator::Instance()->Get<PlayerDB>(); }
    MiningBackpack& Backpack() const { return *player->MiningBackpack(); }
    engine::GameObject& FullSign() const { return *world->GetScene().Find("Yard/Player/MaxIndicator"); }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<kestrova_app::InputFeed> feed;
    bool loaded = false;
    MinesController* mines = nullptr;
    Player* player = nullptr;
};

std::map<int, float> HealthById(const MineGrid& level) {
    std::map<int, float> health;
    for (const auto& block : level.Blocks())
        if (block) health[block->Id()] = block->CurrentHealth();
    return health;
}

} // namespace

TEST(ScriptedMiningRun, MinesCollectsUntilFullAndFindsTheLevelAsItWasAfterARestart) {
    TempDataFolder data;
    std::map<int, float> standingHealth;
    float share = 0.f;
    std::map<int, MiningResourceData> floor;
    {
        BundledMine run(data.Path());
        ASSERT_TRUE(run.loaded);
        ASSERT_NE(run.player->MiningBehaviour(), nullptr) << "the bundled player mines";
        ASSERT_NE(run.player->MiningBackpack(), nullptr);
        run.EnterLevel();
        EXPECT_EQ(run.Backpack().Capacity(), 20) << "the mining capacity upgrade at level 0";

        ASSERT_TRUE(run.SteerUntil([&] { return run.NearestBlock(); },
                                   [&] { return run.Level().DestructedProgress() >= run.Target(); }, 60 * 240))
            << "share " << run.Level().DestructedProgress();
        ASSERT_TRUE(run.SteerUntil([&] { return run.NearestCollectablePiece(); }, [&] { return run.FullSign().ActiveSelf(); },
                                   60 * 60));
        EXPECT_FALSE(run.Backpack().HasSpace());
        run.Frames(60 * 4); // every piece still moving comes to rest and is recorded

        share = run.Level().DestructedProgress();
        standingHealth = HealthById(run.Level());
        const auto pieces = run.FloorPieces();
        ASSERT_FALSE(pieces.empty());
        for (const auto& [key, value] : run.Record().minedResourcesData) floor[key] = value;
        EXPECT_EQ(floor.size(), pieces.size()) << "every piece lying at rest is recorded";
        for (MiningResource* piece : pieces) {
            ASSERT_TRUE(floor.contains(piece->Id()));
            EXPECT_EQ(floor[piece->Id()].position, piece->GetTransform().Position());
        }
        run.world->SetPaused(true);
    }

    BundledMine again(data.Path());
    ASSERT_TRUE(again.loaded);
    EXPECT_EQ(again.Record().currentMineLevelIndex, 0) << "the level is done only when the player rides up";
    EXPECT_FLOAT_EQ(again.Level().DestructedProgress(), share);
    again.Frames(1);
    EXPECT_EQ(HealthById(again.Level()), standingHealth);
    const auto pieces = again.FloorPieces();
    EXPECT_EQ(pieces.size(), floor.size());
    for (MiningResource* piece : pieces) {
        ASSERT_TRUE(floor.contains(piece->Id())) << piece->Id();
        EXPECT_EQ(piece->GetResourceType(), floor[piece->Id()].resourceType);
        EXPECT_EQ(piece->GetTransform().Position(), floor[piece->Id()].position);
        EXPECT_TRUE(piece->CanCollect());
    }
}
