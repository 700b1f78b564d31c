#pragma once
// Asks the player to take items of one type from a zone. The zone is the navigation
// button's target while the step runs; once the zone holds items the camera shows it and
// a waypoint and an arrow point at it. The first item of the type in the player's hands
// completes the step, also before the indicators are up (they then never come); hands that
// hold the type already when the step starts complete it at once.
//
// The zone is named by scene path, or for the grinder's output zones by the family they
// give out (grinderOutput "Ore"): those move with the grinder's shop part, so the step
// finds them through the grinder.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class IResourceSender;
class Player;

class ResourcesAcceptTutorialStep : public TutorialStepBase {
public:
    ResourceType targetResourceType = ResourceType::Unknown;
    // Scene path of the zone; or, in its place, the family of the grinder's output zone.
    std::string targetZoneTransform;
    ResourceRaceType grinderOutput = ResourceRaceType::Unknown;
    // Shown with the indicators; none when empty.
    std::string hint;

    bool IsValid() const override { return true; }
    void Prepare(bool) override {}
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    void Fields(engine::Archive& a) override;

private:
    IResourceSender* Sender() const;
    engine::Task<> ShowWhenFilled();
    void PlayerReceiveResourceListener();

    engine::Ref<engine::Transform> zoneTransform;
    engine::Ref<Player> player;
    engine::Subscription received;
    bool isComplete = false;
};

} // namespace Kestrova
