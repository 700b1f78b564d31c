/*
 * Connects two switch buttons to the feedback manager in a loop: a click asks the manager to flip
 * a setting, the manager's event calls the matching Show method, and that reads the setting back
 * for the icon. The manager holds the state, and the screen keeps no copy of it.
 */
#include "game/ui/screens/SettingsScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/ui/controls/SettingButton.h"

namespace Kestrova {

void SettingsScreen::Fields(engine::Archive& a) {
    a("closeButtons", closeButtons);
    a("audioButton", audioButton);
    a("vibrationsButton", vibrationsButton);
}

void SettingsScreen::Setup() {
    Mediator* mediator = Mediator::Instance();
    feedbackManager = mediator ? mediator->Get<FeedbackManager>() : nullptr;
    // The close buttons are wired before the manager is checked, so the screen can be closed even
    // when the switches cannot work.
    for (const auto& close : closeButtons)
        if (close) subscriptions.push_back(close->onClick.SubscribeScoped([this] { GetScene().Destroy(GetGameObject()); }));
    if (!feedbackManager) {
        engine::Log::Error("SettingsScreen: no FeedbackManager, the switches do nothing");
        return;
    }
    // The buttons are children of this screen, so their actions never outlive it.
    if (audioButton)
        audioButton->Setup([this] {
            if (feedbackManager) feedbackManager->SwitchAudioEnable();
        });
    if (vibrationsButton)
        vibrationsButton->Setup([this] {
            if (feedbackManager) feedbackManager->SwitchVibrationsEnable();
        });
    // Shows the present settings first, since the events below speak only of later switches.
    ShowAudio();
    ShowVibrations();
    subscriptions.push_back(feedbackManager->OnSwitchedAudioEnable.SubscribeScoped([this] { ShowAudio(); }));
    subscriptions.push_back(feedbackManager->OnSwitchedVibrationsEnable.SubscribeScoped([this] { ShowVibrations(); }));
}

// The stored callbacks hold this, so they are dropped as the screen goes.
void SettingsScreen::OnDestroy() { subscriptions.clear(); }

void SettingsScreen::ShowAudio() {
    if (audioButton && feedbackManager) audioButton->SetState(feedbackManager->IsAudioEnable());
}

void SettingsScreen::ShowVibrations() {
    if (vibrationsButton && feedbackManager) vibrationsButton->SetState(feedbackManager->IsVibrationsEnable());
}

} // namespace Kestrova
