/*
 * Scrolls the belt's texture while the conveyor is switched on, and puts the offset back to zero
 * on Awake and OnDestroy.
 */
#include "game/productions/fabricators/Conveyor.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/visual/MeshRenderer.h"

namespace Kestrova {

void Conveyor::Update() {
    if (!isMoving) return;
    engine::MeshRenderer* belt = material.Get();
    if (!belt) return;
    const float dt = GetTime().deltaTime;
    // Scaling by the frame time keeps the pace independent of frame rate: direction (0, 1) at
    // speed 1 adds 0.5 in half a second.
    belt->GetMaterial().textureOffset += direction * speed * dt;
}

engine::Vec2 Conveyor::TextureOffset() const {
    engine::MeshRenderer* belt = material.Get();
    return belt ? belt->GetMaterial().textureOffset : engine::Vec2(0.f);
}

void Conveyor::ResetOffset() {
    if (engine::MeshRenderer* belt = material.Get()) belt->GetMaterial().textureOffset = engine::Vec2(0.f);
}

void Conveyor::Fields(engine::Archive& a) {
    a("material", material);
    a("direction", direction);
    a("speed", speed);
}

} // namespace Kestrova
