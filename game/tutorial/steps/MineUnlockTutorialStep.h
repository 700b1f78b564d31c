#pragma once
// Reveals the unlock zone of a waiting mine entrance and waits until the mine is unlocked.
// The zone is hidden from start-up; after runDelay it comes in at nothing, the camera
// flies to it, it pops up and a waypoint and an arrow point at it.
//
// The step names the entrance rather than its zone: the entrance removes its zone once the
// mine is open, and an entrance without a zone is simply an unlocked mine.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class MineEntrance;
class UnlockZone;

class MineUnlockTutorialStep : public TutorialStepBase {
public:
    // Scene path of the entrance ("Yard/MineEntrances/Entrance1").
    std::string targetMineEntrance;
    float runDelay = 0.f;
    // Shown with the indicators; none when empty.
    std::string hint;

    bool IsValid() const override { return true; }
    void Prepare(bool isComplete) override;
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    void Fields(engine::Archive& a) override;

private:
    UnlockZone* TargetUnlockZone() const;
    void SwitchEntityActivity(bool isActive);
    engine::Task<> Reveal();
    void SetTutorialView();
    void TargetZoneUnlockedListener();

    engine::Ref<MineEntrance> mineEntrance;
    engine::Subscription unlocked;
    bool isUnlocked = false;
};

} // namespace Kestrova
