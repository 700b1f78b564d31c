#pragma once
// The first trip into a mine: walk into the entrance, break blocks and pick up
// targetCollectAmount pieces (the lift stays closed and the grinder's receiver hidden until
// then), unload them at the receiver, and ride the lift up. The step is complete when the
// ride up begins. An arrow points at the entrance, then at a block or a piece lying around,
// then at the receiver and the lift; a counter shows the pieces collected.
//
// Pointing at pieces: the arrow goes to a block while fewer than five pieces can be picked
// up; when the level's piece folder is crowded (more than ten objects) it goes to a random
// collectable piece. A re-decision with nothing collectable yet (pieces just thrown are
// not collectable for a moment) waits a frame and decides again, and once the level has
// no block left the arrow only goes to pieces.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "engine/routines/Tween.h"
#include "game/tutorial/TutorialStepBase.h"

namespace engine {
class RectTransform;
}

namespace Kestrova {

class Block;
class GameModeSwitcher;
class Lift;
class MineEntrance;
class MineGrid;
class MiningBackpack;
class MiningResource;
class MiningResourceReceiver;
class Player;
class TutorialCounter;

class MiningTutorialStep : public TutorialStepBase {
public:
    // More pieces than this in one grinder output zone means the player has mined before.
    static constexpr int kExperiencedOutputAmount = 10;
    static constexpr int kCrowdedPieceFolder = 10;
    static constexpr int kFewPieces = 5;
    static constexpr float kCounterSlideHeight = 450.f;

    // Scene path of the entrance the player is sent to ("Yard/MineEntrances/Entrance1").
    std::string targetMineEntrance;
    float miningDelay = 0.f;
    float grinderDelay = 0.f;
    float liftDelay = 0.f;
    std::shared_ptr<engine::Template> counterPrefab;
    int targetCollectAmount = 0;
    // Hints shown with each part of the trip (an empty one shows none).
    std::string entranceHint;
    std::string miningHint;
    std::string grinderHint;
    std::string liftHint;

    bool IsValid() const override;
    void Prepare(bool isComplete) override;
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    TutorialCounter* Counter() const { return counter.Get(); }
    Block* CurrentBlock() const { return currentMiningBlock.Get(); }
    MiningResource* CurrentPiece() const { return currentTargetResource.Get(); }
    bool HasCollectedEnough() const { return isCompleteCollectResources; }

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> WaitForEntrance();
    void SwitchToMineGameModeListener();
    void CompleteSwitchToMineGameModeListener();
    engine::Task<> StartMining();
    void ShowCounter();
    static engine::Tween SlideCounter(engine::RectTransform& rect, engine::Vec2 to, float seconds);

    void SetBlockIndicator();
    void SetResourcesIndicator(const std::vector<MiningResource*>& availableResources);
    void CheckActualTutorialIndicator();
    engine::Task<> CheckAgainNextFrame();
    void WatchChosenBlock();
    void UnwatchChosenBlock();
    std::vector<MiningResource*> AvailablePieces() const;
    engine::Transform* PieceFolder() const;

    void BackpackAcceptedResourceListener();
    void CompleteCollectResources();
    engine::Task<> FocusOnGrinder();
    void BackpackRemovedResourceListener();
    engine::Task<> FocusOnLift();
    void SwitchToShopGameModeListener();

    void ShowView(engine::Transform& target, bool withWaypoint, const std::string& hint);

    engine::Ref<MineEntrance> mineEntrance;
    engine::Ref<TutorialCounter> counter;
    engine::Ref<Block> currentMiningBlock;
    engine::Ref<MiningResource> currentTargetResource;
    bool isCompleteCollectResources = false;
    bool recheckPending = false;
    engine::Ref<GameModeSwitcher> gameModeSwitcher;
    engine::Ref<MiningResourceReceiver> miningResourceReceiver;
    engine::Ref<Lift> lift;
    engine::Ref<Player> player;
    engine::Ref<MiningBackpack> backpack;
};

} // namespace Kestrova
