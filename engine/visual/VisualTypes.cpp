/*
 * Registers the visual components and the material asset in the registry that the caller passes
 * in, each under a string equal to its class name.
 */
#include "engine/visual/VisualTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/visual/Light.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleEffect.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextLabel.h"

namespace engine {

void RegisterVisualTypes(TypeRegistry& registry) {
    registry.RegisterComponent<MeshRenderer>("MeshRenderer");
    registry.RegisterComponent<ParticleEffect>("ParticleEffect");
    registry.RegisterComponent<SpriteRenderer>("SpriteRenderer");
    registry.RegisterComponent<TextLabel>("TextLabel");
    registry.RegisterComponent<Light>("Light");
    // Materials go in as an asset, not a component, so they use the other registration call.
    registry.RegisterAsset<Material>("Material");
}

} // namespace engine
