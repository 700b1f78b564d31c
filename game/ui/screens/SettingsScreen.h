#pragma once
// The sound and vibration switches. Each button flips its switch through the feedback
// manager and shows the switch's state, also when it is flipped elsewhere while the screen
// is open. Any close button destroys the screen.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Button;
}

namespace Kestrova {

class FeedbackManager;
class SettingButton;

class SettingsScreen : public ScreenBase {
public:
    std::vector<engine::Ref<engine::Button>> closeButtons;
    engine::Ref<SettingButton> audioButton;
    engine::Ref<SettingButton> vibrationsButton;

    void Setup() override;
    void Close() override {}
    void OnDestroy() override;
    void Fields(engine::Archive& a) override;

private:
    void ShowAudio();
    void ShowVibrations();

    engine::Ref<FeedbackManager> feedbackManager;
    std::vector<engine::Subscription> subscriptions;
};

} // namespace Kestrova
