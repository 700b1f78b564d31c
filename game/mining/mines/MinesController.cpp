/*
 * Keeps the built mine and level in step with the player record. Setup fetches the record first,
 * and the build and destroy steps read it without testing it again. A finished level writes the
 * new position into the record, waits for the entrance to animate and then calls ValidateMine,
 * which compares the record with the built indices, destroys what lags behind and builds what the
 * record names. Between those two moments the record and the built objects differ on purpose, so a
 * caller must know which of the two it reads.
 */
#include "game/mining/mines/MinesController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/configs/MinesConfig.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MineGrid.h"

namespace Kestrova {

namespace {

// A fixed weight, so totals are not a running count of levels: a mine with three levels ends at
// total 2 and the next mine still starts at 4.
constexpr int kLevelsPerMineInTotal = 4;

// Pieces still flying into the backpack land now; the rest go back to their pools.
void ClearPiecesOf(MineGrid& level) {
    engine::Transform* parent = level.ResourcesParent();
    if (!parent) return;
    Mediator* mediator = Mediator::Instance();
    ResourcesManager* resources = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    std::vector<MiningResource*> pieces;
    // Gather the pieces first: landing or returning one may take it from under this parent, which
    // would change the child list during the loop.
    for (engine::Transform* child : parent->Children())
        if (auto* piece = child->GetGameObject().GetComponent<MiningResource>()) pieces.push_back(piece);
    for (MiningResource* piece : pieces) {
        if (piece->IsInFlight()) piece->CompleteMoves();
        else if (resources) resources->ReturnResource(*piece);
    }
}

} // namespace

// The static lives inside the function, so it exists by the first call whatever the order of
// start-up. Each controller copies it when constructed; a hook filled in later reaches only
// controllers made afterwards, or must be set through Peers().
MinesControllerPeers& MinesController::DefaultPeers() {
    static MinesControllerPeers defaults;
    return defaults;
}

void MinesController::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<MinesController>(this);
}

void MinesController::Setup() {
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    if (!playerDB) {
        engine::Log::Error("MinesController: no player record; no mine is built");
        return;
    }
    // Without this stop ValidateMine would take the endless path with no mines, set the record's
    // mine index to -1 and read the configuration with it.
    if (MinesAmount() == 0) {
        engine::Log::Error("MinesController '{}': no mines configuration with at least one mine; no mine is built",
                           GetGameObject().Name());
        return;
    }
    // The entrances compare against these copies. They do not keep the mine from being built,
    // because ValidateMine also asks whether a mine object exists.
    currentMineIndex = playerDB->currentMineIndex;
    currentMineLevelIndex = playerDB->currentMineLevelIndex;
    SetupEntrances();
    ValidateMine();
}

void MinesController::SetupEntrances() {
    for (int i = 0; i < static_cast<int>(mineEntrances.size()); ++i) {
        IMineEntrance* entrance = mineEntrances[static_cast<std::size_t>(i)].Get();
        if (!entrance) continue;
        entrance->Setup("Mine " + std::to_string(i + 1), LevelsAmount(i));
        // The amount counts mines from the first: with 1, index 0 is unlocked and index 1 is not.
        // An entrance with no configured mine behind it is set up with 0 levels.
        const bool isCurrentUnlocked = playerDB->currentUnlockedMinesAmount > i;
        if (i < currentMineIndex) entrance->Complete();
        else if (i == currentMineIndex) entrance->UnLock(playerDB->currentMineLevelIndex, isCurrentUnlocked);
        else entrance->Lock();
        // A locked current mine: the grinder's shop part stays beside the previous entrance.
        if (i != 0 && i == currentMineIndex && !isCurrentUnlocked && peers.setGrinderShopParts)
            if (IMineEntrance* previous = EntranceOf(i - 1))
                peers.setGrinderShopParts(previous->GrinderOreOutputGroupPoint(), previous->GrinderGemOutputGroupPoint());
    }
}

// Loops until the record names a level that exists. A pass can rewrite the record, by entering
// endless mode or by stepping over the end of a mine, and the new position then has to be checked
// from the start.
void MinesController::ValidateMine() {
    for (;;) {
        if (!ValidateMineObject()) continue;
        if (currentMineLevel && currentMineLevelIndex >= playerDB->currentMineLevelIndex) return;
        // At start-up no level is built, so this does nothing and the saved blocks and pieces
        // survive for the level's own Setup to restore.
        DestroyMineLevel();
        if (playerDB->currentMineLevelIndex < LevelsAmount(currentMineIndex)) break;
        // A level index past the end moves to the next mine: mine 1 with 4 levels and a record at
        // level 4 becomes mine 2, level 0. The next pass then replaces the mine object.
        ++playerDB->currentMineIndex;
        playerDB->currentMineLevelIndex = 0;
    }
    BuildMineLevel();
}

bool MinesController::ValidateMineObject() {
    // A built mine at or beyond the record's index stays; only one that lags behind is replaced.
    if (currentMine && currentMineIndex >= playerDB->currentMineIndex) return true;
    DestroyMine();
    if (playerDB->currentMineIndex >= MinesAmount()) {
        EnterEndlessMode();
        return false;
    }
    BuildMine();
    return true;
}

// After the last mine: back to the last mine, at a random level of it.
void MinesController::EnterEndlessMode() {
    playerDB->currentMineIndex = MinesAmount() - 1;
    playerDB->currentMineLevelIndex = GetWorld().GetRandom().Range(0, LevelsAmount(playerDB->currentMineIndex));
    // The old mine object is already destroyed here, so the next pass builds the last mine afresh
    // and sets both built indices again.
    currentMineLevelIndex = 0;
    if (IMineEntrance* last = EntranceOf(static_cast<int>(mineEntrances.size()) - 1)) last->UnlockImmediate();
}

// The record's mine index must be in range, which ValidateMineObject checks. A template without a
// Mine keeps its object and gets the component added; a missing one is replaced by an empty
// object, so currentMine is set either way.
void MinesController::BuildMine() {
    const MineData& data = minesConfig->MinesData[static_cast<std::size_t>(playerDB->currentMineIndex)];
    engine::GameObject* object = data.minePrefab ? GetScene().Instantiate(*data.minePrefab, minesRoot.Get()) : nullptr;
    Mine* mine = object ? object->GetComponent<Mine>() : nullptr;
    currentMineIndex = playerDB->currentMineIndex;
    if (!mine) {
        engine::Log::Error("Mine {} of the mines configuration is not a Mine template; an empty mine stands in", currentMineIndex + 1);
        if (!object) object = &GetScene().CreateObject("Mine " + std::to_string(currentMineIndex + 1), minesRoot.Get());
        mine = &object->AddComponent<Mine>();
    }
    currentMine = mine;
    mine->Setup();
    if (peers.setCameraConfider) peers.setCameraConfider(mine->CameraConfiderCollider());
    if (peers.setGrinderMinePart && mine->GrinderPoint()) peers.setGrinderMinePart(*mine->GrinderPoint());
    // Raised last, when currentMine already answers for the new mine: the price boards read its
    // resource types in their handlers. The level inside it is built only afterwards.
    OnMineChanged.Invoke();
}

// Expects a built mine and a level index below its level count, as ValidateMine leaves them.
void MinesController::BuildMineLevel() {
    const MineData& data = minesConfig->MinesData[static_cast<std::size_t>(currentMineIndex)];
    const auto& prefab = data.mineLevelsPrefabs[static_cast<std::size_t>(playerDB->currentMineLevelIndex)];
    engine::GameObject* object = prefab ? GetScene().Instantiate(*prefab, &currentMine->GetTransform()) : nullptr;
    MineGrid* level = object ? object->GetComponent<MineGrid>() : nullptr;
    currentMineLevelIndex = playerDB->currentMineLevelIndex;
    if (!level) {
        engine::Log::Error("Level {} of mine {} of the mines configuration is not a MineGrid template; an empty level stands in",
                           currentMineLevelIndex + 1, currentMineIndex + 1);
        if (!object) object = &GetScene().CreateObject("Level " + std::to_string(currentMineLevelIndex + 1), &currentMine->GetTransform());
        level = &object->AddComponent<MineGrid>();
    }
    // Stored before Setup, so that CurrentMineLevel() already gives this level to code that runs
    // while it sets up.
    currentMineLevel = level;
    level->Setup();
}

// The level goes first because its object is a child of the mine and its pieces need landing or
// pooling while they still exist. The grinder's part is likewise released before the mine object
// is destroyed.
void MinesController::DestroyMine() {
    Mine* mine = currentMine.Get();
    if (!mine) return;
    DestroyMineLevel();
    if (peers.releaseGrinderMinePart) peers.releaseGrinderMinePart();
    GetScene().Destroy(mine->GetGameObject());
    currentMine.Reset();
}

void MinesController::DestroyMineLevel() {
    MineGrid* level = currentMineLevel.Get();
    if (!level) return;
    // Clears the record again even after a completion did so, since the old level stood while the
    // entrance animated and must pass nothing on to the next one.
    ForgetLevelProgress();
    ClearPiecesOf(*level);
    GetScene().Destroy(level->GetGameObject());
    currentMineLevel.Reset();
}

void MinesController::ForgetLevelProgress() {
    playerDB->blockHealthData.Clear();
    playerDB->minedResourcesData.Clear();
}

void MinesController::EnterMine() {
    if (Mine* mine = currentMine.Get()) mine->GetGameObject().SetActive(true);
}

void MinesController::ExitMine() {
    Mine* mine = currentMine.Get();
    MineGrid* level = currentMineLevel.Get();
    if (mine && level && level->DestructedProgress() >= mine->TargetDestructedProgress()) ImmediateGoToNextMineLevel();
    // Looked up again rather than reusing the pointer above, because completing the level may
    // already have replaced the mine object.
    if (Mine* shown = currentMine.Get()) shown->GetGameObject().SetActive(false);
}

void MinesController::ImmediateGoToNextMineLevel() {
    if (!playerDB || isCompletingLevel || MinesAmount() == 0) return;
    GoNextMineLevel().Forget(*this);
}

// The record moves on at once, so that a save taken while the entrance animates holds the
// next level (or the next mine's first) with no blocks or pieces of the finished one. The
// last mine's index is raised only after its animation: until then the record reads as its
// level 0, itself a level of the endless mode that follows.
engine::Task<> MinesController::GoNextMineLevel() {
    isCompletingLevel = true;
    Mediator* mediator = Mediator::Instance();
    // Reported before the record moves, with numbers counted from 1: mine index 1 and level index
    // 2 are sent as mine 2, level 3, total 7.
    if (AnalyticsManager* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr)
        analytics->MineLevelComplete(playerDB->currentMineIndex + 1, playerDB->currentMineLevelIndex + 1, GetTotalLevel() + 1);
    // Kept aside because the record may name the next mine before the entrance of this one is
    // animated.
    const int mine = playerDB->currentMineIndex;
    const int finishedLevels = playerDB->currentMineLevelIndex + 1;
    const bool mineCompleted = finishedLevels >= LevelsAmount(mine);
    playerDB->currentMineLevelIndex = mineCompleted ? 0 : finishedLevels;
    // With three mines, finishing the last level of mine 1 puts the record at mine 2, level 0.
    // Finishing mine 2 leaves it at mine 2, level 0 for now.
    if (mineCompleted && mine + 1 < MinesAmount()) playerDB->currentMineIndex = mine + 1;
    ForgetLevelProgress();

    if (IMineEntrance* entrance = EntranceOf(mine)) co_await entrance->UpdateMineLevel(finishedLevels, false).Completion();
    if (mineCompleted) {
        // The entrance is fetched anew after the wait, as it may have gone in the meantime.
        if (IMineEntrance* entrance = EntranceOf(mine)) co_await entrance->CompleteAnimation().Completion();
        // Repeats the value already written, except after the last mine: there it goes one past
        // the end, which is what sends ValidateMine into endless mode.
        playerDB->currentMineIndex = mine + 1;
        if (IMineEntrance* next = EntranceOf(mine + 1)) next->UnLock(0, false);
    }
    ValidateMine();
    isCompletingLevel = false;
}

int MinesController::GetTotalLevel() const {
    return playerDB ? playerDB->currentMineLevelIndex + kLevelsPerMineInTotal * playerDB->currentMineIndex : 0;
}

// Goes by the built mine, so during a completion it still gives the finished mine's entrance
// although the record may have moved on.
IMineEntrance* MinesController::GetCurrentMineEntrance() const { return EntranceOf(currentMineIndex); }

IMineEntrance* MinesController::EntranceOf(int mineIndex) const {
    if (mineIndex < 0 || mineIndex >= static_cast<int>(mineEntrances.size())) return nullptr;
    return mineEntrances[static_cast<std::size_t>(mineIndex)].Get();
}

std::vector<ResourceType> MinesController::CurrentMinedResourcesTypes() const {
    const Mine* mine = currentMine.Get();
    return mine ? mine->MinedResourcesTypes() : std::vector<ResourceType>{};
}

int MinesController::MinesAmount() const { return minesConfig ? static_cast<int>(minesConfig->MinesData.size()) : 0; }

// An index outside the configuration counts as a mine with 0 levels, so callers need no range
// check of their own.
int MinesController::LevelsAmount(int mineIndex) const {
    if (mineIndex < 0 || mineIndex >= MinesAmount()) return 0;
    return static_cast<int>(minesConfig->MinesData[static_cast<std::size_t>(mineIndex)].mineLevelsPrefabs.size());
}

void MinesController::Fields(engine::Archive& a) {
    a("musicAudioSource", musicAudioSource);
    a("minesConfig", minesConfig);
    a("mineEntrances", mineEntrances);
    a("minesRoot", minesRoot);
    // Setup overwrites both indices with the record's before they are used to build anything.
    a("currentMineIndex", currentMineIndex);
    a("currentMineLevelIndex", currentMineLevelIndex);
}

} // namespace Kestrova
