#pragma once
// Asks the player to hand everything carried to a zone. The zone is the navigation
// button's target while the step runs; after a short wait the camera shows it and a
// waypoint and an arrow point at it. The step completes when the player's hands are
// empty after handing an item over, to this zone or any other receiver.
//
// With withForcePlayerInteraction the delivery to the zone keeps running when the player
// walks out of it, until the hands are empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class Player;

class ResourcesSendTutorialStep : public TutorialStepBase {
public:
    // Scene path of the zone.
    std::string targetZoneTransform;
    // Shown with the indicators; none when empty.
    std::string hint;
    bool withForcePlayerInteraction = false;

    bool IsValid() const override { return true; }
    void Prepare(bool) override {}
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    void Fields(engine::Archive& a) override;

private:
    engine::Task<> ShowZone();
    void PlayerSentResourceListener();

    engine::Ref<engine::Transform> zoneTransform;
    engine::Ref<Player> player;
    engine::Subscription sent;
    bool isComplete = false;
};

} // namespace Kestrova
