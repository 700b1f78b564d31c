#pragma once
// Free-standing resource zones that belong to no machine or department (the yard's piles):
// the group is their owner and sets them up once, in its first frame, with the owner's
// save keys (the group's object name, "_", the zone object's name). Its first frame comes
// after the start-up sequence, so the pools and the player record exist by then.
//
// A zone met for the first time (no saved entry yet) is given its starting items, which are
// then saved like any others.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/abstract/ResourceType.h"

namespace Kestrova {

class ResourcesZone;

struct StartingResources {
    std::string zone; // the zone object's name
    ResourceType type = ResourceType::Unknown;
    int amount = 0;

    void Fields(engine::Archive& a);
};

class ResourcesZonesGroup : public engine::Component {
public:
    void Update() override;

    // Sets up every zone on the group's object and below it (active ones), in hierarchy order.
    void Setup();
    bool IsSetUp() const { return isSetUp; }

    // Capacity given to every zone of the group at set-up (0: leave the zones' own).
    int zonesCapacity = 0;
    std::vector<StartingResources> startingResources;

    void Fields(engine::Archive& a) override;

private:
    void GiveStartingResources(ResourcesZone& zone);

    bool isSetUp = false;
};

} // namespace Kestrova
