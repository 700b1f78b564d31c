/*
 * Sets up a standalone money zone from the player record and gives it its first coins once.
 */
#include "game/productions/MoneyPile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/productions/MoneyResourcesZone.h"

namespace Kestrova {

void MoneyPile::Setup() {
    if (!zone) zone = GetComponentInChildren<MoneyResourcesZone>(true);
    if (!zone) {
        engine::Log::Error("MoneyPile {} has no MoneyResourcesZone", GetGameObject().Name());
        return;
    }
    const std::string id = GetGameObject().Name() + "_" + zone->GetGameObject().Name();
    Mediator* mediator = Mediator::Instance();
    PlayerDB* playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    // Must be read before zone->Setup, which adds the key itself; afterwards every pile would look
    // already met. The coins are laid after it, because LayNewCoins needs the manager and saved
    // list that Setup provides.
    const bool firstMeeting = playerDB && !playerDB->zonesResourcesData.ContainsKey(id);
    zone->Setup(id);
    if (firstMeeting) LayStartingCoins();
}

void MoneyPile::LayStartingCoins() { zone->LayNewCoins(startingCoins); }

void MoneyPile::Fields(engine::Archive& a) {
    a("zone", zone);
    a("startingCoins", startingCoins);
}

} // namespace Kestrova
