#pragma once
// Debug cheat: each click completes the current mine level at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Kestrova {

class CheatNextMineButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Fields(engine::Archive& a) override;

private:
    engine::Subscription clicked;
};

} // namespace Kestrova
