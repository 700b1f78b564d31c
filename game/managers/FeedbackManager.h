#pragma once
// Answers game actions with a short sound and a haptic pulse, each switched by the player's
// settings (PlayerDB::isAudioEnable, isVibrationsEnable).
//
//   feedback->Action(ActionType::SendResource, -1);  // pitch not above 0: random in the entry's range
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/abstract/ActionType.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/VibrationsConfig.h"
#include "game/managers/AudioManager.h"
#include "game/managers/VibrationsManager.h"

namespace Kestrova {

class PlayerDB;

class FeedbackManager : public engine::Component {
public:
    engine::Event<> OnSwitchedAudioEnable;
    engine::Event<> OnSwitchedVibrationsEnable;
    std::shared_ptr<AudioConfig> audioConfig;
    std::shared_ptr<VibrationsConfig> vibrationsConfig;

    void Awake() override;
    void Fields(engine::Archive& a) override;

    // Step 9 of the start-up sequence (needs the published PlayerDB).
    void Setup();

    void Action(ActionType actionType, float pitch);

    void SwitchAudioEnable();
    void SwitchVibrationsEnable();
    bool IsAudioEnable() const;
    bool IsVibrationsEnable() const;

    AudioManager* GetAudioManager() const { return audioManager.get(); }

private:
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<VibrationsManager> vibrationsManager;
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
