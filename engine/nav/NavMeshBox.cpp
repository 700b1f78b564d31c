/*
 * Stores the box and reports each setter call on an active component to the navigation system,
 * even if the value is the same.
 */
#include "engine/nav/NavMeshBox.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshBox::Fields(Archive& archive) {
    archive("center", center_);
    archive("size", size_);
}

void NavMeshBox::SetCenter(const Vec3& center) {
    center_ = center;
    BoxChanged();
}

void NavMeshBox::SetSize(const Vec3& size) {
    size_ = size;
    BoxChanged();
}

void NavMeshBox::BoxChanged() {
    // Inactive boxes need no mark, since enabling a surface or obstacle sets it anyway.
    if (IsActiveAndEnabled()) GetWorld().GetOrAddSystem<NavigationSystem>().MarkDirty();
}

} // namespace engine
