#pragma once
// The belt under a machine: while an item is on its way it scrolls the texture of its belt
// renderer's own material by `direction` × `speed` each second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

namespace Kestrova {

class Conveyor : public engine::Component {
public:
    void Awake() override { ResetOffset(); }
    void OnDestroy() override { ResetOffset(); }
    void Update() override;

    void StartMoving() { isMoving = true; }
    void StopMoving() { isMoving = false; }
    bool IsMoving() const { return isMoving; }
    // The belt's texture offset now ((0, 0) without a belt).
    engine::Vec2 TextureOffset() const;

    void Fields(engine::Archive& a) override;

private:
    void ResetOffset();

    engine::Ref<engine::MeshRenderer> material;
    engine::Vec2 direction{0.f, 1.f};
    float speed = 1.f;
    bool isMoving = false;
};

} // namespace Kestrova
