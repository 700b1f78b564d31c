#pragma once
// The button that points the camera at what the player should do next: the tutorial's
// current target, or else the purchase zones waiting for the player (the shop controller
// keeps both and runs the focus shots).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Kestrova {

class ShopController;

class NavigationButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Setup();
    void Fields(engine::Archive& a) override;

private:
    engine::Ref<ShopController> shopController;
    engine::Subscription clicked;
};

} // namespace Kestrova
