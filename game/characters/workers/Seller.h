#pragma once
// A shop-floor hand that can be hired, set up and told to run, and then does nothing: the
// game gives sellers no work yet. It keeps its agent, its upgrade configuration and an
// empty job so the shop manager can list sellers and read their jobs.
#include <memory>

#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/workers/SellerTargetData.h"
#include "game/characters/workers/Worker.h"

namespace Kestrova {

class Seller : public Worker {
public:
    static constexpr float kDefaultAgentStoppingDistance = 0.5f;

    void Setup() override;
    void SetUpgradeConfig(std::shared_ptr<UpgradeConfig> config) override;
    void UpdateUpgradeValues() override {}
    // Nothing happens; the delay is ignored.
    void Run(float delay) override;
    const SellerTargetData* TargetData() const;            // always nothing

    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::NavMeshAgent> agent;
    float agentStoppingDistance = kDefaultAgentStoppingDistance;
    std::shared_ptr<UpgradeConfig> upgradeConfig;
};

} // namespace Kestrova
