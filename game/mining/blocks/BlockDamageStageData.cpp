/*
 * Passes a stage's view and its two share bounds to the archive, upper bound before lower.
 */
#include "game/mining/blocks/BlockDamageStageData.h"

#include "game/mining/blocks/BlockStage.h"

namespace Kestrova {

void BlockDamageStageData::Fields(engine::Archive& a) {
    a("viewStage", viewStage);
    a("maxHealthPercentForStage", maxHealthPercentForStage);
    a("minHealthPercentForStage", minHealthPercentForStage);
}

} // namespace Kestrova
