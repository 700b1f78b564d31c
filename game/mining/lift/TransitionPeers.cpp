/*
 * Supplies the callbacks through which the mode switch reaches the blackout, the cameras and the
 * current mine entrance. Managers are looked up through the mediator at each call, and a missing
 * one turns the camera calls into no-ops. The two blackout callbacks share one reference:
 * appearing stores the opened screen in it, and disappearing fades that screen and clears it.
 */
#include "game/mining/lift/TransitionPeers.h"

#include <memory>

#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"
#include "game/cameras/CameraManager.h"
#include "game/core/Mediator.h"
#include "game/managers/GameModeSwitcherPeers.h"
#include "game/mining/mines/IMineEntrance.h"
#include "game/mining/mines/MinesController.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/screens/BlackoutScreen.h"

namespace Kestrova {

namespace {

template <class T>
T* Service() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

// The blackout opened by the way down or up, faded out later by the same way.
using OpenBlackout = std::shared_ptr<engine::Ref<BlackoutScreen>>;

engine::Task<> AppearBlackout(OpenBlackout open, float seconds) {
    auto* screens = Service<ScreensManager>();
    BlackoutScreen* blackout = screens ? screens->OpenScreen<BlackoutScreen>() : nullptr;
    *open = engine::Ref<BlackoutScreen>(blackout);
    // Without a screen the wait still lasts the requested time, so a transition awaiting it keeps
    // its pace.
    if (!blackout) {
        co_await engine::Delay(engine::ToMilliseconds(seconds));
        co_return;
    }
    co_await blackout->AppearanceAnimation(seconds);
}

void DisappearBlackout(const OpenBlackout& open, float seconds) {
    // Nothing fades when no blackout was opened or its screen is already gone; the reference is
    // cleared either way, so a repeated call does nothing.
    if (BlackoutScreen* blackout = open->Get()) blackout->DisappearanceAnimation(seconds);
    *open = {};
}

// Copies what a trip needs out of the current entrance, or returns nothing when there is none.
// Unset walk-out points are dropped.
std::optional<TransitionEntrance> CurrentEntrance(MinesController& mines) {
    IMineEntrance* entrance = mines.GetCurrentMineEntrance();
    if (!entrance) return std::nullopt;
    TransitionEntrance way;
    way.trigger = entrance->InteractCollider();
    way.playerReturnPoint = entrance->PlayerReturnPoint();
    for (const engine::Ref<engine::Transform>& point : entrance->PlayerOutPoints())
        if (point) way.playerOutPoints.push_back(point.Get());
    // Asked after the walk out: the entrance may have been destroyed by then.
    engine::Ref<engine::Component> component(dynamic_cast<engine::Component*>(entrance));
    // A destroyed entrance gives a null component, the cast of null stays null, and the answer is
    // false rather than a call on a dead object.
    way.isActiveEntrance = [component] {
        const auto* stillThere = dynamic_cast<const IMineEntrance*>(component.Get());
        return stillThere && stillThere->IsActiveEntrance();
    };
    return way;
}

} // namespace

void FillTransitionPeers(GameModeSwitcherPeers& peers) {
    // Shared ownership keeps the reference alive after this function returns, for as long as
    // either callback exists.
    auto open = std::make_shared<engine::Ref<BlackoutScreen>>();
    peers.blackoutAppear = [open](float seconds) { return AppearBlackout(open, seconds); };
    peers.blackoutDisappear = [open](float seconds) { DisappearBlackout(open, seconds); };
    peers.setMineCamera = [] {
        if (auto* cameras = Service<CameraManager>()) cameras->SetMineCamera();
    };
    peers.setShopCamera = [] {
        if (auto* cameras = Service<CameraManager>()) cameras->SetShopCamera();
    };
    peers.currentEntrance = &CurrentEntrance;
}

} // namespace Kestrova
