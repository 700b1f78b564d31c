#include "game/tutorial/steps/MoneyZoneTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/tutorial/steps/StepMotions.h"

namespace Kestrova {

bool MoneyZoneTutorialStep::IsValid() const {
    MoneyResourcesZone* zone = moneyZone.Get();
    return zone && zone->HasResources();
}

std::string MoneyZoneTutorialStep::CheckTargets() const {
    if (!moneyZone) return "moneyZone is not set";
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
    MoneyResourcesZone* zone = moneyZone.Get();
    if (!zone) co_return;
    ShowIndicators(zone->GetTransform());
    coinTaken = zone->OnSentResource.SubscribeScoped(this, &MoneyZoneTutorialStep::MoneyZoneSentResourceListener);
}

void MoneyZoneTutorialStep::MoneyZoneSentResourceListener() {
    if (IsValid()) return;
    coinTaken.Reset();
    RemoveIndicators();
    CompleteTutorialStep();
}

void MoneyZoneTutorialStep::Fields(engine::Archive& a) {
    a("runDelay", runDelay);
    a("moneyZone", moneyZone);
}

} // namespace Kestrova
