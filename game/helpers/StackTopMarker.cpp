/*
 * Recomputes the marker's place from the stack in every late update, so no one has to notify it
 * when items come or go. Without a stack it leaves its object alone.
 */
#include "game/helpers/StackTopMarker.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/backpack/Backpack.h"
#include "game/productions/Resource.h"

namespace Kestrova {

// The stack's own layout is used, not the top item's transform, which may still be flying in.
void StackTopMarker::LateUpdate() {
    Backpack* followed = stack.Get();
    if (!followed) return;
    float top = 0.f;
    // Heights are in the root's space: a slot at y 1.2, bounds reaching 0.3 and a clearance of 0.4
    // put the marker at 1.9.
    if (const Resource* item = followed->TryGetLastResource()) top = followed->GetResourcePosition().y + item->LocalBounds().Max().y;
    const engine::Transform& root = followed->GetResourceRoot();
    GetTransform().SetPosition(root.TransformPoint({0.f, top + clearance, 0.f}));
    if (!faceCamera) return;
    if (const engine::Camera* camera = engine::Camera::Main(GetWorld())) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void StackTopMarker::Fields(engine::Archive& a) {
    a("stack", stack);
    a("clearance", clearance);
    a("faceCamera", faceCamera);
}

} // namespace Kestrova
