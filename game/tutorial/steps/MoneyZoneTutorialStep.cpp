/*
 * Waits out a delay, points at a money zone and then listens to the coins leaving it. The path is
 * resolved to a zone reference first, and Run, the delayed coroutine and the listener all go
 * through that reference, with IsValid as the shared test for coins remaining.
 */
#include "game/tutorial/steps/MoneyZoneTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/tutorial/steps/StepMotions.h"

namespace Kestrova {

bool MoneyZoneTutorialStep::IsValid() const {
    MoneyResourcesZone* coins = zone.Get();
    return coins && coins->HasResources();
}

void MoneyZoneTutorialStep::ResolveTargets() { zone = FindSceneTarget<MoneyResourcesZone>(moneyZone); }

std::string MoneyZoneTutorialStep::CheckTargets() const {
    if (moneyZone.empty()) return "moneyZone is not set";
    if (!zone) return "no money zone at '" + moneyZone + "'";
    return {};
}

void MoneyZoneTutorialStep::Run() {
    if (!IsValid()) {
        CompleteTutorialStep();
        return;
    }
    ShowAfterDelay().Forget(*this);
}

engine::Task<> MoneyZoneTutorialStep::ShowAfterDelay() {
    co_await engine::Delay(StepDelayMilliseconds(runDelay));
    // The reference is read again after the delay, because the zone may have been destroyed while
    // the coroutine was suspended.
    MoneyResourcesZone* coins = zone.Get();
    if (!coins) co_return;
    ShowIndicators(coins->GetTransform());
    SpawnHint(hint);
    coinTaken = coins->OnSentResource.SubscribeScoped(this, &MoneyZoneTutorialStep::MoneyZoneSentResourceListener);
}

void MoneyZoneTutorialStep::MoneyZoneSentResourceListener() {
    // IsValid turns false once the zone is empty, so coins that leave others behind end here.
    if (IsValid()) return;
    coinTaken.Reset();
    RemoveIndicators();
    CompleteTutorialStep();
}

void MoneyZoneTutorialStep::Fields(engine::Archive& a) {
    a("runDelay", runDelay);
    a("moneyZone", moneyZone);
    a("hint", hint);
}

} // namespace Kestrova
