#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshObstacle::Fields(Archive& archive) {
    archive("center", center_);
    archive("size", size_);
}

void NavMeshObstacle::OnEnable() { GetWorld().GetOrAddSystem<NavigationSystem>().Add(*this); }

void NavMeshObstacle::OnDisable() {
    if (auto* system = GetWorld().GetSystem<NavigationSystem>()) system->Remove(*this);
}

void NavMeshObstacle::SetCenter(const Vec3& center) {
    center_ = center;
    if (IsActiveAndEnabled()) GetWorld().GetOrAddSystem<NavigationSystem>().MarkDirty();
}

void NavMeshObstacle::SetSize(const Vec3& size) {
    size_ = size;
    if (IsActiveAndEnabled()) GetWorld().GetOrAddSystem<NavigationSystem>().MarkDirty();
}

void NavMeshObstacle::AddTo(NavMeshInput& input) const {
    input.AddObstacleBox(GetTransform().LocalToWorldMatrix(), center_, size_);
}

} // namespace engine
