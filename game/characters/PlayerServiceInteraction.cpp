/*
 * Lets the player serve at a cashbox by polling it once a frame. The slot decides once, at the
 * start, whether the player may serve there; the routine then asks only whether service is
 * possible at the moment.
 */
#include "game/characters/PlayerServiceInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/productions/shopfloor/Cashbox.h"

namespace Kestrova {

engine::Routine ServiceCoroutine(Player& player, engine::Ref<Cashbox> cashbox) {
    for (;;) {
        // The Ref is tested again after each wait, so the routine ends by itself once the cashbox
        // is gone.
        if (!cashbox) co_return;
        if (cashbox->CanService()) cashbox->Service(player);
        co_await engine::NextFrame();
    }
}

void AddPlayerServiceInteraction(PlayerZoneInteractions& interactions) {
    interactions.startServing = [](Player& player, engine::GameObject& zone) -> PlayerZoneInteractions::Started {
        auto* cashbox = zone.GetComponent<Cashbox>();
        // Returning nothing lets TryInteraction go on to the upgrade and unlock cases.
        if (!cashbox || !cashbox->CanPlayerInteraction()) return std::nullopt;
        return player.StartInteractionRoutine(ServiceCoroutine(player, engine::Ref<Cashbox>(cashbox)));
    };
}

} // namespace Kestrova
