#include "game/mining/grinder/UnloadingSchedule.h"

#include <algorithm>

namespace Kestrova::UnloadingSchedule {

namespace {

int BatchTarget(int iteration, int allResourcesAmount) {
    if (iteration <= kSoftIterationsAmount) return iteration + 1;
    const int stepsLeft = kIterationsAmount - iteration;
    // From step 30 on no steps are left to spread over: one piece a step.
    return stepsLeft > 0 ? allResourcesAmount / stepsLeft : 0;
}

} // namespace

int BatchSize(int iteration, int allResourcesAmount, int currentAmount) {
    const int target = BatchTarget(iteration, allResourcesAmount);
    return target <= 0 ? 1 : std::min(target, currentAmount);
}

float CooldownAfter(int iteration) {
    const float progress = std::clamp(static_cast<float>(iteration) / static_cast<float>(kIterationsAmount), 0.f, 1.f);
    return kFirstCooldown + progress * (kLastCooldown - kFirstCooldown);
}

} // namespace Kestrova::UnloadingSchedule
