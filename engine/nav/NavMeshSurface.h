#pragma once
// A walkable floor for the navigation mesh: a box (centre and size in the object's space)
// whose top face agents walk on; a size of zero height is a plane. Every enabled surface
// and obstacle of the scene goes into one mesh, built when the first agent needs it.
#include "engine/nav/NavMeshBox.h"

namespace engine {

class NavMeshInput;

class NavMeshSurface : public NavMeshBox {
public:
    NavMeshSurface() : NavMeshBox(Vec3(10.f, 0.f, 10.f)) {}

    void OnEnable() override;
    void OnDisable() override;

    // Builds the mesh again now, from every surface and obstacle of the scene (for the yard
    // after it changed, e.g. a bought object appeared). False when nothing is walkable.
    bool Rebuild();

    void AddTo(NavMeshInput& input) const;
};

} // namespace engine
