#pragma once
namespace engine {
class TypeRegistry;
// Registers the AudioSource component and the AudioClip asset type.
void RegisterAudioTypes(TypeRegistry& registry);
} // namespace engine
