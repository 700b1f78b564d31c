/*
 * Prepares a freshly built mine by replacing its grinder marker with a point object of the same
 * pose, and archives the mine's settings.
 */
#include "game/mining/mines/Mine.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/mining/mines/GrinderDummy.h"

namespace Kestrova {

void Mine::Setup() {
    engine::GameObject& point = GetScene().CreateObject("GrinderPoint", &GetTransform());
    // Assigned before the marker is searched for, so GrinderPoint() is set even when the mine has
    // no marker.
    grinderPoint = &point.GetTransform();
    GrinderDummy* dummy = GetComponentInChildren<GrinderDummy>(true);
    if (!dummy) {
        engine::Log::Error("Mine '{}' has no GrinderDummy: the grinder stands at the mine's origin", GetGameObject().Name());
        return;
    }
    // The pose has to be copied before the marker's object is destroyed on the next line.
    point.GetTransform().SetPositionAndRotation(dummy->GetTransform().Position(), dummy->GetTransform().Rotation());
    GetScene().Destroy(dummy->GetGameObject());
}

void Mine::Fields(engine::Archive& a) {
    a("cameraConfiderCollider", cameraConfiderCollider);
    a("targetDestructedProgress", targetDestructedProgress);
    a("playerPoint", playerPoint);
    a("minedResourcesTypes", minedResourcesTypes);
    a("grinderPoint", grinderPoint);
}

} // namespace Kestrova
