#pragma once
// Moves the player between the shop yard and the current mine as one timed sequence: input
// locked, the screen blacked out, the world switched behind the black, the lift ride and a
// scripted walk out before control comes back. The way down ends in the mine, the way up at
// the current mine's entrance. IsCurrentShopMode changes only at the very end, with the
// input unlock and just before the completion event.
//
// One switch at a time: a request while one runs is ignored (the triggers the player walks
// out of are off until the walk ends, so only a script can ask twice). Every awaited step
// ends the wait when its task or tween is cut short, so a switch always reaches its end.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/managers/GameModeSwitcherPeers.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Kestrova {

class GlobalLight;
class InputManager;
class Lift;
class Player;
class ShopController;

class GameModeSwitcher : public engine::Component {
public:
    static constexpr float kBlackoutAppearSeconds = 0.5f;
    static constexpr float kBlackoutDisappearSeconds = 0.25f;
    static constexpr float kRideSeconds = 0.4f;

    engine::Event<> OnSwitchToMineGameMode;
    engine::Event<> OnCompleteSwitchToMineGameMode;
    engine::Event<> OnSwitchToShopGameMode;
    engine::Event<> OnCompleteSwitchToShopGameMode;

    static GameModeSwitcherPeers& DefaultPeers();
    GameModeSwitcherPeers& Peers() { return peers; }

    void Awake() override;
    // Keeps the three, fetches the light and the input manager, starts the shop's music.
    void Setup(Player& player, MinesController& minesController, ShopController& shopController);
    // Start the way down or up and return at once.
    void TransitionToMine();
    void TransitionToShop();

    bool IsCurrentShopMode() const { return isCurrentShopMode; }
    bool IsSwitching() const { return isSwitching; }

private:
    bool CanStart(const char* way) const;
    engine::Task<> SwitchToMine();
    engine::Task<> SwitchToShop();
    engine::Task<> BlackoutAppear();
    void BlackoutDisappear();
    // Ends every routine running on the player (its zone routines and item flights).
    void RestartPlayerObject();
    void EnterCabin(Lift& lift, bool keepWorldPose);
    void LeaveCabin();
    // Without a lift the player is put at the mine's own point.
    void PlayerToMinePoint();
    void PlayerToEntrance(const std::optional<TransitionEntrance>& entrance);
    void SetLight(bool on);
    void LockInput(bool locked);
    void SetLiftTrigger(Lift* lift, bool enabled);
    static void SetMusic(engine::AudioSource* music, bool playing);

    engine::Ref<GlobalLight> globalLight;
    engine::Ref<MinesController> minesController;
    engine::Ref<ShopController> shopController;
    engine::Ref<Player> player;
    engine::Ref<InputManager> inputManager;
    // Where the player goes back to when it leaves the cabin (the yard keeps its player).
    engine::Ref<engine::Transform> playerHome;
    bool isCurrentShopMode = true;
    bool isSwitching = false;
    GameModeSwitcherPeers peers = DefaultPeers();
};

} // namespace Kestrova
