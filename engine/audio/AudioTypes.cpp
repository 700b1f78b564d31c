/*
 * Hands the registry the audio component and asset types under the names "AudioSource" and
 * "AudioClip".
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.RegisterComponent<AudioSource>("AudioSource");
    registry.RegisterAsset<AudioClip>("AudioClip");
}

} // namespace engine
