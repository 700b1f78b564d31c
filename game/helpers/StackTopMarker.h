#pragma once
// Keeps its object (a sign such as the "MAX" over a full stack) a little above the top item
// of a carried stack, so a taller stack after a capacity upgrade never swallows it. With an
// empty stack it rests `clearance` above the stack's root. With faceCamera it also takes the
// main camera's rotation, so a world-space canvas on it reads flat on screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrova {

class Backpack;

class StackTopMarker : public engine::Component {
public:
    void LateUpdate() override;
    void SetStack(Backpack& followed) { stack = &followed; }

    void Fields(engine::Archive& a) override;

private:
    engine::Ref<Backpack> stack;
    float clearance = 0.4f; // metres from the top of the stack to the marker's centre
    bool faceCamera = false;
};

} // namespace Kestrova
