#pragma once
// Asks the player to collect every coin of a money zone. After runDelay a waypoint and an
// arrow point at the zone; the step completes when a coin taken leaves the zone empty.
// A zone without coins when the step starts leaves nothing to do.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class MoneyResourcesZone;

class MoneyZoneTutorialStep : public TutorialStepBase {
public:
    float runDelay = 0.f;
    // Scene path of the money zone ("Shop/Departments/OreDepartment/MoneyZone").
    std::string moneyZone;
    // Shown with the indicators; none when empty.
    std::string hint;

    bool IsValid() const override;
    void Prepare(bool) override {}
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> ShowAfterDelay();
    void MoneyZoneSentResourceListener();

    engine::Ref<MoneyResourcesZone> zone;
    engine::Subscription coinTaken;
};

} // namespace Kestrova
