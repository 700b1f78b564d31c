#pragma once
// The button that points the camera at what the player should do next: the tutorial's
// current target, or else the purchase zones waiting for the player. The shop manager keeps
// both; before its set-up a tap does nothing. A scene without a shop manager (no shop floor)
// asks the shop controller, which keeps the same two lists.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Kestrova {

class ShopController;
class ShopManager;

class NavigationButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Setup();
    void Fields(engine::Archive& a) override;

private:
    void FocusOnCurrentTargets();

    engine::Ref<ShopManager> shopManager;
    engine::Ref<ShopController> shopController;
    engine::Subscription clicked;
};

} // namespace Kestrova
