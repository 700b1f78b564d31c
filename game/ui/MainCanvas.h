#pragma once
// Marks the screen-space canvas that screens open under. The first one registers itself in
// the Mediator; any later one logs an error and removes its own object.
#include "engine/core/Component.h"

namespace Kestrova {

class MainCanvas : public engine::Component {
public:
    void Awake() override;
};

} // namespace Kestrova
