#pragma once
// A walkable floor for the navigation mesh: a box (centre and size in the object's space)
// whose top face agents walk on; a size of zero height is a plane. Every enabled surface
// and obstacle of the scene goes into one mesh, built when the first agent needs it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshInput;

class NavMeshSurface : public Component {
public:
    void Fields(Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    const Vec3& Center() const { return center_; }
    const Vec3& Size() const { return size_; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

    // Builds the mesh again now, from every surface and obstacle of the scene (for the yard
    // after it changed, e.g. a bought object appeared). False when nothing is walkable.
    bool Rebuild();

    void AddTo(NavMeshInput& input) const;

private:
    Vec3 center_{0.f};
    Vec3 size_{10.f, 0.f, 10.f};
};

} // namespace engine
