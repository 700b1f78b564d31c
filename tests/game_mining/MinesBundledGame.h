#pragma once
// The bundled game on the headless frame step, for mines tests: its mines controller and
// player, a joystick steered by the test, and the player put straight into the current
// level (what the ride down will do once the entrances and the lift are there).
//
//   BundledMine game(data.Path());
//   game.EnterLevel();
//   game.SteerUntil([&] { return game.NearestBlock(); }, [&] { return done; }, 600);
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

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
#include "tests/game_support/BundledGame.h"

namespace mines_test {

using namespace Kestrova;

inline engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.f, v.z}; }

class BundledMine : public BundledGame {
public:
    explicit BundledMine(const std::filesystem::path& dataDir, unsigned long long seed = 5) : BundledGame(dataDir, seed) {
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
        std::vector<engine::Vec3> standing;
        for (const auto& block : Level().Blocks())
            if (block) standing.push_back(block->GetTransform().Position());
        return Nearest(standing);
    }
    std::vector<MiningResource*> FloorPieces() const {
        std::vector<MiningResource*> pieces;
        for (engine::Transform* child : Level().ResourcesParent()->Children())
            if (auto* piece = child->GetGameObject().GetComponent<MiningResource>(); piece && child->GetGameObject().ActiveSelf())
                pieces.push_back(piece);
        return pieces;
    }
    std::optional<engine::Vec3> NearestCollectablePiece() const {
        std::vector<engine::Vec3> collectable;
        for (MiningResource* piece : FloorPieces())
            if (piece->CanCollect()) collectable.push_back(piece->GetTransform().Position());
        return Nearest(collectable);
    }
    // The point nearest to the player across the floor.
    std::optional<engine::Vec3> Nearest(const std::vector<engine::Vec3>& points) const {
        std::optional<engine::Vec3> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const engine::Vec3& point : points) {
            const float distance = glm::length(Flat(point - player->GetTransform().Position()));
            if (distance < bestDistance) bestDistance = distance, best = point;
        }
        return best;
    }

    PlayerDB& Record() const { return *Mediator::Instance()->Get<PlayerDB>(); }
    MiningBackpack& Backpack() const { return *player->MiningBackpack(); }
    engine::GameObject& FullSign() const { return *world->GetScene().Find("Yard/Player/MaxIndicator"); }

    MinesController* mines = nullptr;
    Player* player = nullptr;
};

} // namespace mines_test
