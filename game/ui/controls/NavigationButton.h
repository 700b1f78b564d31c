#pragma once
// The button that points the camera at what the player should do next. What a click does
// comes from the shop floor's registry once it exists; until then it is the default action
// (empty: the click does nothing).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Kestrova {

class NavigationButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    // Filled by the part of the game that knows the current targets.
    static std::function<void()>& FocusOnCurrentTargets();

    void Setup();
    void Fields(engine::Archive& a) override;

private:
    engine::Subscription clicked;
};

} // namespace Kestrova
