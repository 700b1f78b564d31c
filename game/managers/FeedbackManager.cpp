/*
 * Passes a game action on to sound and vibration, depending on two switches kept in the player
 * record. Setup fetches that record and builds both helper managers. Until then playerDB is null,
 * and Action and the switch methods return early, before they could touch helpers that do not
 * exist yet.
 */
#include "game/managers/FeedbackManager.h"

#include "engine/core/Fields.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/PlayerDB.h"

namespace Kestrova {

void FeedbackManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<FeedbackManager>(this);
}

void FeedbackManager::Fields(engine::Archive& a) {
    a("audioConfig", audioConfig);
    a("vibrationsConfig", vibrationsConfig);
}

void FeedbackManager::Setup() {
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    PoolingSystem* pooling = mediator ? mediator->Get<PoolingSystem>() : nullptr;
    audioManager = std::make_unique<AudioManager>(GetWorld(), pooling);
    // IsAudioEnable reads playerDB, so the record is fetched first. Without one it gives false and
    // the listener volume starts at 0.
    audioManager->Setup(audioConfig, IsAudioEnable());
    vibrationsManager = std::make_unique<VibrationsManager>(GetWorld());
    vibrationsManager->Setup(vibrationsConfig, IsVibrationsEnable());
}

void FeedbackManager::Action(ActionType actionType, float pitch) {
    if (!playerDB) return; // before Setup
    if (playerDB->isAudioEnable) audioManager->TryPlayAudio(actionType, pitch);
    if (playerDB->isVibrationsEnable) vibrationsManager->TryPlayVibration(actionType);
}

void FeedbackManager::SwitchAudioEnable() {
    if (!playerDB) return;
    playerDB->isAudioEnable = !playerDB->isAudioEnable;
    // The flag only holds back new action sounds; the volume also silences what is already
    // playing. The event comes last, so its listeners see the new state.
    audioManager->SetListenerVolume(playerDB->isAudioEnable ? 1.0f : 0.0f);
    OnSwitchedAudioEnable.Invoke();
}

void FeedbackManager::SwitchVibrationsEnable() {
    if (!playerDB) return;
    // No helper needs to be told, because Action reads this flag on each call.
    playerDB->isVibrationsEnable = !playerDB->isVibrationsEnable;
    OnSwitchedVibrationsEnable.Invoke();
}

bool FeedbackManager::IsAudioEnable() const { return playerDB && playerDB->isAudioEnable; }
bool FeedbackManager::IsVibrationsEnable() const { return playerDB && playerDB->isVibrationsEnable; }

} // namespace Kestrova
