/*
 * Applies the stopping distance to the agent in Setup and stores the upgrade configuration, but
 * starts no work.
 */
#include "game/characters/workers/Seller.h"

#include "engine/core/Fields.h"

namespace Kestrova {

void Seller::Setup() {
    Character::Setup();
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetStoppingDistance(agentStoppingDistance);
}

void Seller::SetUpgradeConfig(std::shared_ptr<UpgradeConfig> config) {
    upgradeConfig = std::move(config);
    UpdateUpgradeValues();
}

void Seller::Run(float /*delay*/) {}

// Callers have to expect null here, as there is never a job to point to.
const SellerTargetData* Seller::TargetData() const { return nullptr; }

void Seller::Fields(engine::Archive& a) {
    Character::Fields(a);
    a("agent", agent);
    a("agentStoppingDistance", agentStoppingDistance);
}

} // namespace Kestrova
