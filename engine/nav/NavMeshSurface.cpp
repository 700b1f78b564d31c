#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshSurface::Fields(Archive& archive) {
    archive("center", center_);
    archive("size", size_);
}

void NavMeshSurface::OnEnable() { GetWorld().GetOrAddSystem<NavigationSystem>().Add(*this); }

void NavMeshSurface::OnDisable() {
    if (auto* system = GetWorld().GetSystem<NavigationSystem>()) system->Remove(*this);
}

void NavMeshSurface::SetCenter(const Vec3& center) {
    center_ = center;
    if (IsActiveAndEnabled()) GetWorld().GetOrAddSystem<NavigationSystem>().MarkDirty();
}

void NavMeshSurface::SetSize(const Vec3& size) {
    size_ = size;
    if (IsActiveAndEnabled()) GetWorld().GetOrAddSystem<NavigationSystem>().MarkDirty();
}

bool NavMeshSurface::Rebuild() { return GetWorld().GetOrAddSystem<NavigationSystem>().Rebuild(); }

void NavMeshSurface::AddTo(NavMeshInput& input) const {
    input.AddWalkableBox(GetTransform().LocalToWorldMatrix(), center_, size_);
}

} // namespace engine
