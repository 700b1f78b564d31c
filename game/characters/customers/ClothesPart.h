#pragma once
// One piece of a customer's clothing: shown in one of its materials, chosen at random each
// time the customer is dressed, or hidden.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Kestrova {

class ClothesPart : public engine::Component {
public:
    void Activate();
    void Deactivate();

    void SetLook(engine::MeshRenderer& renderer, std::vector<std::shared_ptr<engine::Material>> choices);
    engine::MeshRenderer* Renderer() const { return skinnedMeshRenderer.Get(); }

    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::MeshRenderer> skinnedMeshRenderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
};

} // namespace Kestrova
