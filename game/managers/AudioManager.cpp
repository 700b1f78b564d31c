/*
 * Lends pooled players to action sounds: Setup creates the pool from the configured prefab,
 * TryPlayAudio takes a player from it, and the completion callback gives it back. Setup has to
 * come first, as without a configuration no sound is played.
 */
#include "game/managers/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/managers/AudioSourceItem.h"

namespace Kestrova {

void AudioManager::Setup(std::shared_ptr<AudioConfig> audioConfig, bool isEnable) {
    config = std::move(audioConfig);
    SetListenerVolume(isEnable ? 1.0f : 0.0f);
    if (poolingSystem && config) poolingSystem->CreatePool(kPoolId, config->AudioSourceItemPrefab);
}

void AudioManager::SetListenerVolume(float volume) { world_.GetOrAddSystem<engine::AudioSystem>().SetListenerVolume(volume); }

void AudioManager::TryPlayAudio(ActionType actionType, float pitch) {
    if (!config || !poolingSystem) return;
    const AudioData* audioData = config->ClipsMap.Find(actionType);
    if (!audioData) return;
    AudioSourceItem* item = poolingSystem->Get<AudioSourceItem>(kPoolId);
    if (!item) return;
    // The callback can run long after this call returns, so it holds a Ref and releases the item
    // only if that still resolves.
    engine::Ref<AudioSourceItem> itemRef(item);
    PoolingSystem* pool = poolingSystem;
    item->Play(*audioData, [pool, itemRef] {
        if (AudioSourceItem* playing = itemRef.Get()) pool->Release(kPoolId, *playing);
    }, pitch);
}

} // namespace Kestrova
