#pragma once
// How a miner's backpack empties into the grinder: a few pieces at first (1, 2, 3, 4), then
// the starting count spread over the steps left up to step 30, so even a full backpack
// empties in about thirty steps; the pause between steps shrinks from 0.1 s to 0.05 s.
namespace Kestrova::UnloadingSchedule {

inline constexpr int kIterationsAmount = 30;
inline constexpr int kSoftIterationsAmount = 3;
inline constexpr float kFirstCooldown = 0.1f;
inline constexpr float kLastCooldown = 0.05f;

// The pieces step `iteration` hands over from a backpack that held `allResourcesAmount`
// when the unloading started and holds `currentAmount` now (at least 1 while any is left).
int BatchSize(int iteration, int allResourcesAmount, int currentAmount);
// The pause after step `iteration`.
float CooldownAfter(int iteration);

} // namespace Kestrova::UnloadingSchedule
