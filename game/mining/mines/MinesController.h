#pragma once
// Knows where the player stands in the chain of mines. From the player record it builds the
// current mine and, inside it, the current level; it sets up the mine entrances on the
// surface; it shows the mine while the player is down there; and when the player rides up
// from a level whose required share of blocks was destroyed it completes the level: the next
// level, the next mine, and after the last mine random levels of the last mine (endless).
//
// The record's currentMineIndex and currentMineLevelIndex are the truth; the controller's
// own two indices only say what the built objects stand for.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/ResourceType.h"
#include "game/mining/mines/IMineEntrance.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
} // namespace engine

namespace Kestrova {

class Mine;
class MineGrid;
class MinesConfig;
class PlayerDB;

// The controller's peers that come with later parts of the game (the grinder, the cameras).
// Each is optional; their registration functions fill DefaultPeers().
struct MinesControllerPeers {
    std::function<void(engine::Transform& grinderPoint)> setGrinderMinePart;
    // Takes the grinder's mine part out of a mine about to be destroyed.
    std::function<void()> releaseGrinderMinePart;
    std::function<void(engine::Transform* orePoint, engine::Transform* gemPoint)> setGrinderShopParts;
    std::function<void(engine::Collider* confiner)> setCameraConfider;
};

class MinesController : public engine::Component {
public:
    // Raised each time a mine object was built and set up and the grinder moved into it.
    engine::Event<> OnMineChanged;

    static MinesControllerPeers& DefaultPeers();
    MinesControllerPeers& Peers() { return peers; }

    void Awake() override;
    // Once, by the start-up sequence after the grinder: the entrances, the mine and its level.
    void Setup();
    // The transition down, behind the blackout: shows the mine.
    void EnterMine();
    // The transition up, behind the blackout: completes the level when its share was
    // reached (without waiting for the completion), then hides the mine.
    void ExitMine();
    // The debug cheat: completes the level at once, whatever its share.
    void ImmediateGoToNextMineLevel();
    void PrepareSave() {}

    // level index + 4 × mine index of the record (4 whatever the level counts).
    int GetTotalLevel() const;
    IMineEntrance* GetCurrentMineEntrance() const;
    bool IsCompletingLevel() const { return isCompletingLevel; }

    Mine* CurrentMine() const { return currentMine.Get(); }
    MineGrid* CurrentMineLevel() const { return currentMineLevel.Get(); }
    int BuiltMineIndex() const { return currentMineIndex; }
    int BuiltMineLevelIndex() const { return currentMineLevelIndex; }
    std::vector<ResourceType> CurrentMinedResourcesTypes() const;
    engine::AudioSource* MusicAudioSource() const { return musicAudioSource.Get(); }
    const std::shared_ptr<MinesConfig>& GetMinesConfig() const { return minesConfig; }

    // What the editor sets, for a controller made in code (before Setup).
    void SetMinesConfig(std::shared_ptr<MinesConfig> config) { minesConfig = std::move(config); }
    void SetMinesRoot(engine::Transform& root) { minesRoot = &root; }
    void SetMineEntrances(std::vector<engine::Ref<IMineEntrance>> entrances) { mineEntrances = std::move(entrances); }

    void Fields(engine::Archive& a) override;

private:
    void SetupEntrances();
    void ValidateMine();
    // One pass over the mine: false when the record moved past the last mine.
    bool ValidateMineObject();
    void EnterEndlessMode();
    void BuildMine();
    void BuildMineLevel();
    void DestroyMine();
    void DestroyMineLevel();
    // The record moved on to another level: the saved blocks and pieces were the old one's.
    void ForgetLevelProgress();
    engine::Task<> GoNextMineLevel();
    IMineEntrance* EntranceOf(int mineIndex) const;
    int MinesAmount() const;
    int LevelsAmount(int mineIndex) const;

    engine::Ref<engine::AudioSource> musicAudioSource;
    std::shared_ptr<MinesConfig> minesConfig;
    std::vector<engine::Ref<IMineEntrance>> mineEntrances;
    engine::Ref<engine::Transform> minesRoot;
    engine::Ref<Mine> currentMine;
    int currentMineIndex = 0;
    engine::Ref<MineGrid> currentMineLevel;
    int currentMineLevelIndex = 0;
    // One completion at a time: a second one started while one runs would skip a level.
    bool isCompletingLevel = false;
    PlayerDB* playerDB = nullptr;
    MinesControllerPeers peers = DefaultPeers();
};

} // namespace Kestrova
