#pragma once
// A panel that grows out of its bottom edge when set up (0.5 s) and shrinks back into it
// when closed (0.25 s), then destroys its screen. The object stays inactive from its
// creation until Setup; IsActive turns true only when the opening has ended.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Button;
class RectTransform;
}

namespace Kestrova {

class DownScreenBase : public ScreenBase {
public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.25f;

    engine::Event<> OnOpened;
    engine::Event<> OnClosed;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RectTransform> screenContentRect;

    bool IsActive() const { return isActive; }

    void Awake() override;
    void Setup() override;
    void Close() override;
    void Fields(engine::Archive& a) override;

private:
    bool isActive = false;
    engine::Subscription closeClicked;
};

} // namespace Kestrova
