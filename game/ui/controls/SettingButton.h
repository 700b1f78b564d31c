#pragma once
// An on/off button of the settings screen: a click runs the owner's action, SetState shows
// the sprite of the switch's state on the icon.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}

namespace Kestrova {

class SettingButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    std::string activeSprite;
    std::string inactiveSprite;

    void Setup(std::function<void()> clickAction);
    void SetState(bool isActive);
    void Fields(engine::Archive& a) override;

private:
    engine::Subscription clicked;
};

} // namespace Kestrova
