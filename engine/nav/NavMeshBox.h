#pragma once
// The box that NavMeshSurface and NavMeshObstacle give the navigation mesh: centre and size
// in the object's space, saved as "center" and "size". Changing it while the component is
// active and enabled rebuilds the mesh before the next navigation use.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshBox : public Component {
public:
    void Fields(Archive& archive) override;

    const Vec3& Center() const { return center_; }
    const Vec3& Size() const { return size_; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

protected:
    explicit NavMeshBox(const Vec3& size) : size_(size) {}

private:
    void BoxChanged();

    Vec3 center_{0.f};
    Vec3 size_;
};

} // namespace engine
