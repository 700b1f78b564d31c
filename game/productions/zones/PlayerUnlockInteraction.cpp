/*
 * Runs the player's hold in an unlock zone as a routine: it adds up the frame times, shows their
 * share of the hold time on the zone, and unlocks the zone at the end. The player's unlock slot
 * starts that routine for an object that has an UnlockZone, and starts nothing for others.
 */
#include "game/productions/zones/PlayerUnlockInteraction.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/productions/zones/UnlockZone.h"

namespace Kestrova {

engine::Routine UnlockZoneCoroutine(Player& player, engine::Ref<UnlockZone> unlockZone) {
    if (!unlockZone) co_return;
    const float target = unlockZone->TargetInteractTime();
    float stood = 0.f;
    for (;;) {
        // The zone can be destroyed while the routine waits for the next frame, so the reference
        // is tested again on each pass.
        if (!unlockZone) co_return;
        // Tested before the division below, so a hold time of 0 unlocks on the first pass instead
        // of dividing by zero.
        if (stood >= target) {
            unlockZone->Unlock();
            co_return;
        }
        const float progress = stood / target;
        unlockZone->SetProgress(progress);
        Mediator* mediator = Mediator::Instance();
        // The second argument rises from 1 to 1.1 with progress: 0.75 s stood of 1.5 s gives 1.05.
        if (auto* feedback = mediator ? mediator->Get<FeedbackManager>() : nullptr)
            feedback->Action(ActionType::SendMoney, 1.f + 0.1f * std::min(progress, 1.f));
        stood += player.GetWorld().GetTime().deltaTime;
        co_await engine::NextFrame();
    }
}

void AddPlayerUnlockInteraction(PlayerZoneInteractions& interactions) {
    interactions.startUnlocking = [](Player& player, engine::GameObject& zone) -> PlayerZoneInteractions::Started {
        auto* unlockZone = zone.GetComponent<UnlockZone>();
        if (!unlockZone) return std::nullopt;
        return player.StartInteractionRoutine(UnlockZoneCoroutine(player, engine::Ref<UnlockZone>(unlockZone)));
    };
}

} // namespace Kestrova
