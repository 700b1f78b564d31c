#pragma once
// The root of one mine's template: the volume that confines the mine camera, where the
// grinder's mine part stands, the share of a level's blocks to destroy before leaving
// completes it, and the resource types the mine yields.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/abstract/ResourceType.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Kestrova {

class Mine : public engine::Component {
public:
    // Called by the mines controller right after building the mine: turns the grinder marker
    // into the "GrinderPoint" object.
    void Setup();

    engine::Collider* CameraConfiderCollider() const { return cameraConfiderCollider.Get(); }
    engine::Transform* PlayerPoint() const { return playerPoint.Get(); }
    engine::Transform* GrinderPoint() const { return grinderPoint.Get(); }
    float TargetDestructedProgress() const { return targetDestructedProgress; }
    const std::vector<ResourceType>& MinedResourcesTypes() const { return minedResourcesTypes; }
    void SetTargetDestructedProgress(float share) { targetDestructedProgress = share; }

    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::Collider> cameraConfiderCollider;
    float targetDestructedProgress = 1.f;
    engine::Ref<engine::Transform> playerPoint;
    std::vector<ResourceType> minedResourcesTypes;
    engine::Ref<engine::Transform> grinderPoint;
};

} // namespace Kestrova
