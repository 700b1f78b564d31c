/*
 * Starts a one-second camera shot when the player stands still in the trigger. Entry starts
 * CheckAccent and exit stops it, both through checkAccentCoroutine, so at most one wait is live
 * per zone. The interval is tested on entry, but its clock is set only when the wait ends.
 */
#include "game/cameras/AccentZone.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void AccentZone::Awake() {
    if (!trigger) trigger = GetComponent<engine::BoxCollider>();
}

void AccentZone::SetSize(const engine::BoxCollider& shape) {
    if (engine::BoxCollider* box = trigger.Get()) {
        box->SetCenter(shape.Center());
        box->SetSize(shape.Size());
    }
}

void AccentZone::OnTriggerEnter(engine::Collider& other) {
    Player* player = other.GetGameObject().GetComponent<Player>();
    if (!player || GetWorld().GetTime().time - lastAccentTime <= kAccentIntervalSeconds) return;
    checkAccentCoroutine.Stop();
    checkAccentCoroutine = engine::StartRoutine(*this, CheckAccent(player));
}

void AccentZone::OnTriggerExit(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<Player>()) checkAccentCoroutine.Stop();
}

// A player already standing still passes the loop without waiting a frame. The Ref is tested again
// after it because the player may be destroyed meanwhile.
engine::Routine AccentZone::CheckAccent(engine::Ref<Player> player) {
    while (player && player->IsCurrentMove()) co_await engine::NextFrame();
    if (!player) co_return;
    Mediator* mediator = Mediator::Instance();
    CameraManager* cameras = mediator ? mediator->Get<CameraManager>() : nullptr;
    if (cameras && target) cameras->CameraFocus(*target, kAccentFocusSeconds).Forget(*cameras);
    // Counts from the shot's start, as the shot is not awaited: after one at 10 s, an entry at 12
    // s is still refused.
    lastAccentTime = GetWorld().GetTime().time;
}

void AccentZone::Fields(engine::Archive& a) {
    a("trigger", trigger);
    a("target", target);
}

} // namespace Kestrova
