/*
 * Leads the player through one mining trip: enter the mine, fill the backpack, unload at the
 * grinder, ride the lift up. The stages form a chain of one-shot event listeners and short
 * coroutines, in which a listener unsubscribes itself and starts the next stage. During mining,
 * CheckActualTutorialIndicator keeps choosing whether the arrow points at a block or a loose
 * piece. The receiver and the lift's collider are switched off in StartMining and back on when
 * their stage comes, which keeps the order of the trip.
 */
#include "game/tutorial/MiningTutorialStep.h"

#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/mining/MiningResource.h"
#include "game/mining/blocks/Block.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/MiningResourceReceiver.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/mines/MineGrid.h"
#include "game/mining/mines/MinesController.h"
#include "game/productions/ResourcesZone.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialCounter.h"
#include "game/tutorial/TutorialServices.h"
#include "game/ui/MainCanvas.h"

namespace Kestrova {

namespace {

constexpr float kFocusSeconds = 0.5f;

// Null when there is no mines controller or no current level, so callers test the result.
MineGrid* CurrentLevel() {
    MinesController* mines = TutorialService<MinesController>();
    return mines ? mines->CurrentMineLevel() : nullptr;
}

// A block can still be referenced with its health at 0; that counts as gone too.
bool IsLiving(const engine::Ref<Block>& block) { return block && block->CurrentHealth() > 0.f; }

} // namespace

bool MiningTutorialStep::IsValid() const {
    const Grinder* grinder = TutorialService<Grinder>();
    // Without a grinder nothing shows that the player is experienced, so the step stays valid;
    // CheckTargets is what reports the missing grinder.
    if (!grinder) return true;
    for (const GrinderOutputGroup& group : grinder->OutputGroups())
        if (group.outputResourcesZone && group.outputResourcesZone->GetContainsAmount() > kExperiencedOutputAmount) return false;
    return true;
}

void MiningTutorialStep::Prepare(bool /*isComplete*/) {}

void MiningTutorialStep::ResolveTargets() { mineEntrance = FindSceneTarget<MineEntrance>(targetMineEntrance); }

// Returns the first problem found, or an empty string when the step can run. The order matters:
// the entrance is tested for null before its arrow point is asked for.
std::string MiningTutorialStep::CheckTargets() const {
    if (targetMineEntrance.empty()) return "targetMineEntrance is not set";
    if (!mineEntrance) return "no mine entrance at '" + targetMineEntrance + "'";
    if (!mineEntrance->TutorialArrowPoint()) return "its entrance " + targetMineEntrance + " has no tutorialArrowPoint";
    if (!counterPrefab) return "counterPrefab is not set";
    if (targetCollectAmount <= 0) return "targetCollectAmount must be above 0";
    const Grinder* grinder = TutorialService<Grinder>();
    if (!grinder || !grinder->MiningResourceReceiver()) return "the scene has no grinder with a mining resource receiver";
    if (!TutorialService<GameModeSwitcher>()) return "the scene has no game mode switcher";
    return {};
}

void MiningTutorialStep::Run() {
    // A player whose grinder output already exceeds kExperiencedOutputAmount skips the step,
    // before any listener is subscribed.
    if (!IsValid()) {
        CompleteTutorialStep();
        return;
    }
    gameModeSwitcher = TutorialService<GameModeSwitcher>();
    // Subscribed before the wait for the entrance, so a player who goes down early is still
    // noticed.
    gameModeSwitcher->OnSwitchToMineGameMode.Subscribe(this, &MiningTutorialStep::SwitchToMineGameModeListener);
    WaitForEntrance().Forget(*this);
}

// The entrance hint is shown only while the player is in the shop with no switch under way.
// Otherwise it could appear after SwitchToMineGameModeListener had removed the indicators, and
// would stay on screen in the mine.
engine::Task<> MiningTutorialStep::WaitForEntrance() {
    co_await engine::WaitUntil([this] { return mineEntrance && mineEntrance->IsActiveEntrance(); });
    // The player may already be on the way down.
    if (gameModeSwitcher && gameModeSwitcher->IsCurrentShopMode() && !gameModeSwitcher->IsSwitching())
        ShowView(*mineEntrance->TutorialArrowPoint(), false, entranceHint);
}

void MiningTutorialStep::SwitchToMineGameModeListener() {
    // Unsubscribing makes this a one-time event; a later trip down must not start the mining stage
    // again.
    gameModeSwitcher->OnSwitchToMineGameMode.Unsubscribe(this, &MiningTutorialStep::SwitchToMineGameModeListener);
    RemoveIndicators();
    gameModeSwitcher->OnCompleteSwitchToMineGameMode.Subscribe(this, &MiningTutorialStep::CompleteSwitchToMineGameModeListener);
}

void MiningTutorialStep::CompleteSwitchToMineGameModeListener() {
    // Mining starts when the switch is complete, not when it begins, because StartMining looks up
    // the lift that registers as the mine opens.
    gameModeSwitcher->OnCompleteSwitchToMineGameMode.Unsubscribe(this, &MiningTutorialStep::CompleteSwitchToMineGameModeListener);
    StartMining().Forget(*this);
}

engine::Task<> MiningTutorialStep::StartMining() {
    if (Grinder* grinder = TutorialService<Grinder>()) miningResourceReceiver = grinder->MiningResourceReceiver();
    // The receiver stays inactive until FocusOnGrinder, after the collecting is done.
    if (miningResourceReceiver) miningResourceReceiver->GetGameObject().SetActive(false);
    // Each mine has its own lift; the current one registered itself when the mine opened.
    lift = TutorialService<Lift>();
    if (!lift || !lift->InteractCollider() || !lift->PlayerPoint())
        engine::Log::Error("Tutorial step {}: the mine has no lift with an interactCollider and a playerPoint", GetGameObject().Name());
    // Disabled until FocusOnLift has shown the lift to the player.
    if (lift && lift->InteractCollider()) lift->InteractCollider()->SetEnabled(false);
    co_await engine::Delay(engine::ToMilliseconds(miningDelay));

    player = TutorialService<Player>();
    backpack = player ? player->MiningBackpack() : nullptr;
    // With no backpack nothing can be counted, so the collecting stage is closed at once. The
    // later stages accept a null backpack and treat it as already unloaded.
    if (!backpack) {
        engine::Log::Error("Tutorial step {}: the player has no mining backpack; the step ends", GetGameObject().Name());
        CompleteCollectResources();
        co_return;
    }
    ShowCounter();
    backpack->OnAcceptedResource.Subscribe(this, &MiningTutorialStep::BackpackAcceptedResourceListener);
    // The block must be chosen before WatchChosenBlock, which subscribes to whatever
    // currentMiningBlock holds.
    SetBlockIndicator();
    WatchChosenBlock();
}

// The counter is only a display: if it cannot be made, an error is logged and mining goes on, with
// later uses testing counter for null.
void MiningTutorialStep::ShowCounter() {
    MainCanvas* canvas = TutorialService<MainCanvas>();
    engine::GameObject* made = canvas ? GetScene().Instantiate(*counterPrefab, &canvas->GetTransform()) : nullptr;
    counter = made ? made->GetComponent<TutorialCounter>() : nullptr;
    if (!counter) {
        engine::Log::Error("Tutorial step {}: the counter could not be shown (main canvas or TutorialCounter missing)",
                           GetGameObject().Name());
        return;
    }
    counter->SetProgress(0, targetCollectAmount);
    engine::RectTransform* rect = counter->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The resting place is read before the sequence moves the counter. The zero-second slide puts
    // it at the offset position, the next one brings it back to rest in half a second, and a short
    // punch of the scale follows.
    const engine::Vec2 rest = rect->anchoredPosition;
    engine::Tweens& tweens = engine::TweensOf(counter->GetTransform());
    engine::Sequence sequence = tweens.NewSequence();
    sequence.Append(SlideCounter(*rect, rest - engine::Vec2(0.f, kCounterSlideHeight), 0.f))
        .Append(SlideCounter(*rect, rest, 0.5f))
        .Append(tweens.PunchScale(counter->GetTransform(), engine::Vec3(0.1f), 0.5f, 5, 0.5f))
        .SetLink(*counter);
}

// The getter and setter hold rect by reference, so the tween must not outlive it. Both users link
// their animation to the counter.
engine::Tween MiningTutorialStep::SlideCounter(engine::RectTransform& rect, engine::Vec2 to, float seconds) {
    return engine::TweensOf(rect.GetTransform())
        .To<engine::Vec2>(rect, [&rect] { return rect.anchoredPosition; }, [&rect](const engine::Vec2& p) { rect.anchoredPosition = p; }, to, seconds);
}

// --- what the arrow points at ---

engine::Transform* MiningTutorialStep::PieceFolder() const {
    MineGrid* level = CurrentLevel();
    return level ? level->ResourcesParent() : nullptr;
}

// Pieces that exist but cannot be collected yet are left out, so an empty result does not mean
// that the folder is empty. The raw pointers are meant for immediate use, not for keeping across
// frames.
std::vector<MiningResource*> MiningTutorialStep::AvailablePieces() const {
    std::vector<MiningResource*> pieces;
    engine::Transform* folder = PieceFolder();
    if (!folder) return pieces;
    for (MiningResource* piece : folder->GetGameObject().GetComponentsInChildren<MiningResource>())
        if (piece->CanCollect()) pieces.push_back(piece);
    return pieces;
}

void MiningTutorialStep::SetBlockIndicator() {
    RemoveIndicators();
    MineGrid* level = CurrentLevel();
    if (!level) return;
    const auto& blocks = level->Blocks();
    // With no block chosen yet, the first in the list is taken without measuring. In other cases
    // the nearest living block to the player wins.
    if (!currentMiningBlock && !blocks.empty() && blocks.front()) {
        currentMiningBlock = blocks.front();
    } else {
        const engine::Vec3 from = player ? player->GetTransform().Position() : engine::Vec3(0.f);
        Block* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const engine::Ref<Block>& block : blocks) {
            if (!IsLiving(block)) continue;
            const float distance = glm::length(block->GetTransform().Position() - from);
            // The strict comparison keeps the earlier block on a tie: distances 4, 2.5 and 2.5
            // choose the second.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = block.Get();
            }
        }
        // Null when no living block is left; then no arrow or hint is shown.
        currentMiningBlock = nearest;
    }
    if (currentMiningBlock) ShowView(currentMiningBlock->GetTransform(), false, miningHint);
}

// The list must not be empty, since an element is picked by index. CheckActualTutorialIndicator
// returns before this call when it is.
void MiningTutorialStep::SetResourcesIndicator(const std::vector<MiningResource*>& availableResources) {
    RemoveIndicators();
    MiningResource* piece = availableResources[static_cast<std::size_t>(
        GetWorld().GetRandom().Range(0, static_cast<int>(availableResources.size())))];
    currentTargetResource = piece;
    // The arrow is placed through the folder at the piece's present position; without a folder
    // only the hint appears.
    if (engine::Transform* folder = PieceFolder()) SpawnArrowAt(*folder, piece->GetTransform().Position());
    SpawnHint(miningHint);
}

void MiningTutorialStep::WatchChosenBlock() {
    if (currentMiningBlock) currentMiningBlock->OnDestructed.Subscribe(this, &MiningTutorialStep::CheckActualTutorialIndicator);
}

// Call this before currentMiningBlock changes, or the subscription stays on the old block.
void MiningTutorialStep::UnwatchChosenBlock() {
    if (currentMiningBlock) currentMiningBlock->OnDestructed.Unsubscribe(this, &MiningTutorialStep::CheckActualTutorialIndicator);
}

// Decides anew what to point at. It drops both of its triggers first, and each way out that
// continues the search sets up just one: the next pickup, the destruction of the chosen block, or
// a check in the next frame. So the handler does not pile up on an event.
void MiningTutorialStep::CheckActualTutorialIndicator() {
    UnwatchChosenBlock();
    if (backpack) backpack->OnAcceptedResource.Unsubscribe(this, &MiningTutorialStep::CheckActualTutorialIndicator);
    // A late event or a pending recheck ends here once collecting is done, so no arrow returns
    // during the grinder stage.
    if (isCompleteCollectResources) return;
    const std::vector<MiningResource*> available = AvailablePieces();
    engine::Transform* folder = PieceFolder();
    const bool pieceGone = !currentTargetResource || !currentTargetResource->CanCollect();
    // The limit itself is not crowded; it takes one child more.
    const bool crowded = folder && static_cast<int>(folder->ChildCount()) > kCrowdedPieceFolder;
    const bool blockLeft = [&] {
        MineGrid* level = CurrentLevel();
        if (!level) return false;
        for (const engine::Ref<Block>& block : level->Blocks())
            if (IsLiving(block)) return true;
        return false;
    }();
    // Loose pieces get the arrow when the old target is gone and the folder is crowded, or when
    // there is no living block left to mine.
    if ((pieceGone && crowded) || !blockLeft) {
        // Pieces just thrown are not collectable yet: decide again once one is.
        if (available.empty()) {
            CheckAgainNextFrame().Forget(*this);
            return;
        }
        SetResourcesIndicator(available);
        if (backpack) backpack->OnAcceptedResource.Subscribe(this, &MiningTutorialStep::CheckActualTutorialIndicator);
        return;
    }
    // Blocks remain but few pieces can be collected, so the player is sent to mine another block.
    if (static_cast<int>(available.size()) < kFewPieces) {
        SetBlockIndicator();
        // Clearing the target makes pieceGone true at the next check.
        currentTargetResource.Reset();
        WatchChosenBlock();
        return;
    }
    // Enough pieces are lying about: the indicators stay as they are, and the next pickup asks
    // again.
    if (backpack) backpack->OnAcceptedResource.Subscribe(this, &MiningTutorialStep::CheckActualTutorialIndicator);
}

engine::Task<> MiningTutorialStep::CheckAgainNextFrame() {
    // Several requests in one frame share a single recheck.
    if (recheckPending) co_return;
    recheckPending = true;
    co_await engine::NextFrame();
    // Cleared before the check, because the check may ask for another frame; with the flag still
    // set that request would be dropped and the polling would stop.
    recheckPending = false;
    CheckActualTutorialIndicator();
}

// --- collecting, unloading, riding up ---

void MiningTutorialStep::BackpackAcceptedResourceListener() {
    const int amount = backpack ? backpack->GetResourcesAmount() : 0;
    if (counter) counter->SetProgress(amount, targetCollectAmount);
    // A missing backpack counts as 0. CheckTargets demands a target above 0, so that case returns
    // here, before backpack is used without a test. With a target of 10, an amount of 9 waits and
    // 10 completes.
    if (amount < targetCollectAmount) return;
    backpack->OnAcceptedResource.Unsubscribe(this, &MiningTutorialStep::BackpackAcceptedResourceListener);
    CompleteCollectResources();
}

// Ends the collecting stage, either with the target reached or straight from StartMining when
// there is no backpack. Both triggers of the indicator check are removed first.
void MiningTutorialStep::CompleteCollectResources() {
    UnwatchChosenBlock();
    if (backpack) backpack->OnAcceptedResource.Unsubscribe(this, &MiningTutorialStep::CheckActualTutorialIndicator);
    // The counter slides up off the screen and goes.
    if (engine::RectTransform* rect = counter ? counter->GetComponent<engine::RectTransform>() : nullptr) {
        engine::GameObject& counterObject = counter->GetGameObject();
        // After a delay of 0.25 s and a slide of 0.5 s the counter object is destroyed, about 0.75
        // s after the call.
        SlideCounter(*rect, rect->anchoredPosition - engine::Vec2(0.f, kCounterSlideHeight), 0.5f)
            .SetDelay(0.25f)
            .SetLink(*counter)
            .OnComplete([&counterObject] { counterObject.GetScene().Destroy(counterObject); });
    }
    RemoveIndicators();
    isCompleteCollectResources = true;
    FocusOnGrinder().Forget(*this);
}

engine::Task<> MiningTutorialStep::FocusOnGrinder() {
    co_await engine::Delay(engine::ToMilliseconds(grinderDelay));
    if (!miningResourceReceiver) co_return;
    // Active before the camera moves, so the player can begin to unload during the move.
    miningResourceReceiver->GetGameObject().SetActive(true);
    engine::Transform& receiver = miningResourceReceiver->GetTransform();
    if (CameraManager* cameras = TutorialService<CameraManager>()) co_await cameras->CameraFocusMine(receiver.Position(), kFocusSeconds, true).Completion();
    ShowView(receiver, true, grinderHint);
    // Removals during the camera move were not heard, which is why the amount is tested right
    // after. If the listener is then called directly, it unsubscribes itself, so the lift stage
    // starts once.
    if (backpack) backpack->OnRemovedResource.Subscribe(this, &MiningTutorialStep::BackpackRemovedResourceListener);
    // Unloaded while the camera moved: go on at once.
    if (!backpack || backpack->GetResourcesAmount() == 0) BackpackRemovedResourceListener();
}

void MiningTutorialStep::BackpackRemovedResourceListener() {
    // Resources may leave in several steps: amounts of 2 and 1 return here, and 0 moves on to the
    // lift.
    if (backpack && backpack->GetResourcesAmount() > 0) return;
    if (backpack) backpack->OnRemovedResource.Unsubscribe(this, &MiningTutorialStep::BackpackRemovedResourceListener);
    RemoveIndicators();
    FocusOnLift().Forget(*this);
}

engine::Task<> MiningTutorialStep::FocusOnLift() {
    co_await engine::Delay(engine::ToMilliseconds(liftDelay));
    if (!lift || !lift->PlayerPoint()) co_return;
    engine::Transform& point = *lift->PlayerPoint();
    if (CameraManager* cameras = TutorialService<CameraManager>()) co_await cameras->CameraFocusMine(point.Position(), kFocusSeconds, true).Completion();
    ShowView(point, true, liftHint);
    // Lets the lift be used again, now that the arrow and hint point to it.
    if (lift->InteractCollider()) lift->InteractCollider()->SetEnabled(true);
    // From here on a switch to the shop ends the step. No wait lies between enabling the collider
    // and subscribing, so the ride up cannot slip through.
    gameModeSwitcher->OnSwitchToShopGameMode.Subscribe(this, &MiningTutorialStep::SwitchToShopGameModeListener);
}

// The last link of the chain: the indicators are cleared before the step reports itself complete.
void MiningTutorialStep::SwitchToShopGameModeListener() {
    gameModeSwitcher->OnSwitchToShopGameMode.Unsubscribe(this, &MiningTutorialStep::SwitchToShopGameModeListener);
    RemoveIndicators();
    CompleteTutorialStep();
}

void MiningTutorialStep::ShowView(engine::Transform& target, bool withWaypoint, const std::string& hint) {
    ShowIndicators(target, withWaypoint);
    SpawnHint(hint);
}

// The strings are the names the values go by in the archive. Renaming a member is harmless, but
// changing a string parts it from data stored under the old name.
void MiningTutorialStep::Fields(engine::Archive& a) {
    a("targetMineEntrance", targetMineEntrance);
    a("miningDelay", miningDelay);
    a("grinderDelay", grinderDelay);
    a("liftDelay", liftDelay);
    a("counterPrefab", counterPrefab);
    a("targetCollectAmount", targetCollectAmount);
    a("entranceHint", entranceHint);
    a("miningHint", miningHint);
    a("grinderHint", grinderHint);
    a("liftHint", liftHint);
}

} // namespace Kestrova
