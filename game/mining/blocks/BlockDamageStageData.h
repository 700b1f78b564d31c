#pragma once
// One damage stage of a block: its look and the share of full health it covers,
// min < share <= max (both shares of full health between 0 and 1). Stages run from full
// health down and the last one reaches 0.
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Kestrova {

class BlockStage;

struct BlockDamageStageData {
    engine::Ref<BlockStage> viewStage;
    float maxHealthPercentForStage = 1.f;
    float minHealthPercentForStage = 0.f;

    void Fields(engine::Archive& a);
};

} // namespace Kestrova
