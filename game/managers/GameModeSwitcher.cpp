/*
 * Runs the change between shop and mine as two coroutines built around a blackout.
 * TransitionToMine and TransitionToShop ask CanStart and then start SwitchToMine or SwitchToShop,
 * which set isSwitching and lock the input, and undo both at their end. Behind the black screen
 * the player is restarted and moved, and the mine, camera and light change over. Setup has to run
 * first. Objects that may vanish during a wait are mostly held as Refs and looked up again at each
 * use; a missing lift, light or peer drops its own step while the sequence goes on.
 */
#include "game/managers/GameModeSwitcher.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"
#include "game/helpers/GlobalLight.h"
#include "game/managers/InputManager.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/shop/ShopController.h"

namespace Kestrova {

namespace {

// Gives null when there is no Mediator, so the result can go straight into a Ref.
template <class T>
T* Registered() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

} // namespace

GameModeSwitcherPeers& GameModeSwitcher::DefaultPeers() {
    // Made on first use, so registration code can fill it during start-up whatever the order in
    // which static objects are initialised.
    static GameModeSwitcherPeers defaults;
    return defaults;
}

void GameModeSwitcher::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<GameModeSwitcher>(this);
}

void GameModeSwitcher::Setup(Player& playerToMove, MinesController& mines, ShopController& shop) {
    player = &playerToMove;
    minesController = &mines;
    shopController = &shop;
    globalLight = Registered<GlobalLight>();
    inputManager = Registered<InputManager>();
    isCurrentShopMode = true;
    SetMusic(shop.MusicAudioSource(), true);
}

void GameModeSwitcher::TransitionToMine() {
    if (CanStart("down")) SwitchToMine().Forget(*this);
}

void GameModeSwitcher::TransitionToShop() {
    if (CanStart("up")) SwitchToShop().Forget(*this);
}

// The shop controller is not required here, because both sequences test it before use. A missing
// Setup is logged as a warning, a request during a running switch only as information.
bool GameModeSwitcher::CanStart(const char* way) const {
    if (!player || !minesController) {
        engine::Log::Warning("GameModeSwitcher '{}': not set up; the way {} does not start", GetGameObject().Name(), way);
        return false;
    }
    if (isSwitching) {
        engine::Log::Info("GameModeSwitcher: a switch is running; the way {} is not started", way);
        return false;
    }
    return true;
}

engine::Task<> GameModeSwitcher::SwitchToMine() {
    // Set before the first wait, so that a second request made meanwhile is refused by CanStart.
    isSwitching = true;
    OnSwitchToMineGameMode.Invoke();
    SetMusic(shopController ? shopController->MusicAudioSource() : nullptr, false);
    LockInput(true);
    co_await BlackoutAppear();

    if (MinesController* mines = minesController.Get()) mines->EnterMine();
    // A mine's lift registers itself when its mine is first shown, so it is fetched here.
    const engine::Ref<Lift> lift = Registered<Lift>();
    RestartPlayerObject();
    if (Player* walker = player.Get()) walker->ActivateMining();
    if (peers.setMineCamera) peers.setMineCamera();
    SetLight(false);
    // The player is about to be placed in the cabin. The trigger stays off until the walk out has
    // ended, so that arriving does not count as entering.
    SetLiftTrigger(lift.Get(), false);
    // The pose is not kept: the player comes from the shop, so it is snapped to the cabin's point
    // while the screen is black.
    if (Lift* cabin = lift.Get()) EnterCabin(*cabin, false);
    else PlayerToMinePoint();
    co_await engine::Delay(250);

    BlackoutDisappear();
    if (Lift* cabin = lift.Get()) cabin->DownPrepare();
    co_await engine::Delay(100);
    if (Lift* cabin = lift.Get()) co_await cabin->DownAnimation(kRideSeconds).Completion();
    co_await engine::Delay(100);

    // Detached before the walk, so the player moves on its own and not as a child of the cabin.
    LeaveCabin();
    SetMusic(minesController ? minesController->MusicAudioSource() : nullptr, true);
    if (Lift* cabin = lift.Get(); cabin && player) co_await player->ForceMove(cabin->OutPoints()).Completion();
    SetLiftTrigger(lift.Get(), true);

    isCurrentShopMode = false;
    LockInput(false);
    // Cleared before the event, so a listener of the completion can already start the way back.
    isSwitching = false;
    OnCompleteSwitchToMineGameMode.Invoke();
}

engine::Task<> GameModeSwitcher::SwitchToShop() {
    isSwitching = true;
    OnSwitchToShopGameMode.Invoke();
    SetMusic(minesController ? minesController->MusicAudioSource() : nullptr, false);
    const engine::Ref<Lift> lift = Registered<Lift>();
    LockInput(true);
    if (Lift* cabin = lift.Get()) {
        // The screen is still visible here, so the player keeps its place in the cabin instead of
        // jumping to the point.
        EnterCabin(*cabin, true);
        cabin->UpPrepare();
    }
    co_await engine::Delay(300);

    // The ride is not awaited. It is given 0.4 s against the 0.5 s of the fade, so the lift rises
    // while the screen darkens and the fade sets the pace.
    if (Lift* cabin = lift.Get()) cabin->UpAnimation(kRideSeconds).Forget();
    co_await BlackoutAppear();

    // The player leaves the cabin before ExitMine below, so it is no longer a child of the lift
    // when the mine is left.
    LeaveCabin();
    RestartPlayerObject();
    const std::optional<TransitionEntrance> entrance =
        peers.currentEntrance && minesController ? peers.currentEntrance(*minesController) : std::nullopt;
    engine::Collider* entranceTrigger = entrance ? entrance->trigger.Get() : nullptr;
    // Off before the player is put at the entrance, so that coming up there does not set off the
    // way down again.
    if (entranceTrigger) entranceTrigger->SetEnabled(false);
    PlayerToEntrance(entrance);
    if (Player* walker = player.Get()) walker->DeactivateMining();
    if (peers.setShopCamera) peers.setShopCamera();
    if (MinesController* mines = minesController.Get()) mines->ExitMine();
    SetLight(true);
    co_await engine::Delay(250);

    BlackoutDisappear();
    co_await engine::Delay(100);
    SetMusic(shopController ? shopController->MusicAudioSource() : nullptr, true);
    if (entrance && player) co_await player->ForceMove(entrance->playerOutPoints).Completion();
    // A mine completed behind the blackout has switched its entrance off for good.
    if (entrance && (!entrance->isActiveEntrance || entrance->isActiveEntrance()))
        if (engine::Collider* trigger = entrance->trigger.Get()) trigger->SetEnabled(true);

    isCurrentShopMode = true;
    LockInput(false);
    isSwitching = false;
    OnCompleteSwitchToShopGameMode.Invoke();
}

engine::Task<> GameModeSwitcher::BlackoutAppear() {
    if (peers.blackoutAppear) co_await peers.blackoutAppear(kBlackoutAppearSeconds).Completion();
    else co_await engine::Delay(engine::ToMilliseconds(kBlackoutAppearSeconds));
}

void GameModeSwitcher::BlackoutDisappear() {
    if (peers.blackoutDisappear) peers.blackoutDisappear(kBlackoutDisappearSeconds);
}

void GameModeSwitcher::RestartPlayerObject() {
    Player* walker = player.Get();
    if (!walker) return;
    // Switching the object off is what ends its routines. It is on again before the caller's next
    // step, which moves the player or changes its mining state.
    walker->GetGameObject().SetActive(false);
    walker->GetGameObject().SetActive(true);
}

void GameModeSwitcher::EnterCabin(Lift& lift, bool keepWorldPose) {
    Player* walker = player.Get();
    engine::Transform* point = lift.PlayerPoint();
    if (!walker || !point) return;
    engine::Transform& body = walker->GetTransform();
    // A parent that is the cabin's point is not remembered. Otherwise entering twice would make
    // the cabin the player's home, and LeaveCabin would put it back inside.
    if (body.Parent() != point) playerHome = body.Parent();
    body.SetParent(point, keepWorldPose);
    // A zero position and the identity rotation, both relative to the new parent, place the player
    // exactly on the point.
    if (!keepWorldPose) {
        body.SetLocalPosition(engine::Vec3(0.f));
        body.SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    }
}

void GameModeSwitcher::LeaveCabin() {
    // Keeps the world pose, so the player stays where the ride ended and only its parent changes.
    if (Player* walker = player.Get()) walker->GetTransform().SetParent(playerHome.Get(), true);
}

void GameModeSwitcher::PlayerToMinePoint() {
    Player* walker = player.Get();
    Mine* mine = minesController ? minesController->CurrentMine() : nullptr;
    engine::Transform* point = mine ? mine->PlayerPoint() : nullptr;
    if (!walker || !point) return;
    walker->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
}

void GameModeSwitcher::PlayerToEntrance(const std::optional<TransitionEntrance>& entrance) {
    Player* walker = player.Get();
    if (!walker) return;
    engine::Transform* point = entrance ? entrance->playerReturnPoint.Get() : nullptr;
    // Covers both a missing entrance and an entrance without a return point.
    if (!point && shopController) point = shopController->PlayerPoint();
    if (point) walker->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    // Runs even when no point was found and the player stays where it is.
    walker->ResetRigidbody();
}

void GameModeSwitcher::SetLight(bool on) {
    if (GlobalLight* light = globalLight.Get()) light->SetOn(on);
}

void GameModeSwitcher::LockInput(bool locked) {
    InputManager* input = inputManager.Get();
    if (!input) return;
    if (locked) input->LockInput();
    else input->UnlockInput();
}

void GameModeSwitcher::SetLiftTrigger(Lift* lift, bool enabled) {
    // Accepts a null lift, so callers can pass on what the Ref gives without a test.
    if (engine::Collider* trigger = lift ? lift->InteractCollider() : nullptr) trigger->SetEnabled(enabled);
}

void GameModeSwitcher::SetMusic(engine::AudioSource* music, bool playing) {
    // Callers pass null when a controller is gone; the switch then goes on without that music.
    if (!music) return;
    if (playing) music->Play();
    else music->Pause();
}

} // namespace Kestrova
