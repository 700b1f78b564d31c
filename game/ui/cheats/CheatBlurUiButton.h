#pragma once
// Debug cheat: each click hides the main canvas and the cheat panel together, or shows both
// again, for clean pictures of the world. The button itself lives outside the panel.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Transform;
}

namespace Kestrova {

class CheatBlurUiButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> cheatContent;

    void Awake() override;
    void Fields(engine::Archive& a) override;

private:
    void Flip();

    engine::Subscription clicked;
};

} // namespace Kestrova
