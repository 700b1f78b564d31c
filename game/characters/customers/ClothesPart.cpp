/*
 * Shows or hides a garment by switching its game object on and off, and picks a new material on
 * each showing. The renderer and its choices come from SetLook or from the archive.
 */
#include "game/characters/customers/ClothesPart.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "game/tools/extensions/ListExtensions.h"

namespace Kestrova {

void ClothesPart::Activate() {
    // Without a renderer or any choices the current material stays, and the part is still shown.
    if (engine::MeshRenderer* renderer = skinnedMeshRenderer.Get(); renderer && !materials.empty())
        renderer->SetMaterial(ListExtensions::Random(materials, GetWorld().GetRandom()));
    GetGameObject().SetActive(true);
}

void ClothesPart::Deactivate() { GetGameObject().SetActive(false); }

void ClothesPart::SetLook(engine::MeshRenderer& renderer, std::vector<std::shared_ptr<engine::Material>> choices) {
    skinnedMeshRenderer = &renderer;
    materials = std::move(choices);
}

void ClothesPart::Fields(engine::Archive& a) {
    a("skinnedMeshRenderer", skinnedMeshRenderer);
    a("materials", materials);
}

} // namespace Kestrova
