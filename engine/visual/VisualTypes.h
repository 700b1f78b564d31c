#pragma once
namespace engine {
class TypeRegistry;
// Registers MeshRenderer, ParticleEffect, SpriteRenderer, TextLabel and Light, and the
// Material asset type.
void RegisterVisualTypes(TypeRegistry& registry);
} // namespace engine
