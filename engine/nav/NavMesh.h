#pragma once
// A navigation mesh built with Recast and searched with Detour.
//
//   engine::NavMeshInput input;
//   input.AddWalkableBox(glm::mat4(1.f), {0, -0.5f, 0}, {20, 1, 20});
//   input.AddObstacleBox(glm::mat4(1.f), {0, 1, 0}, {2, 2, 8});
//   engine::NavMesh mesh;
//   mesh.Build(input, engine::NavMeshBuildSettings{});
//   engine::NavPath path = mesh.FindPath({-5, 0, 0}, {5, 0, 0});
//
// Rebuilding keeps the same object, so crowds built on it stay valid; they notice the new
// version and re-plan their agents.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavPath.h"

namespace engine {

namespace nav_detail {
struct NavMeshData;
}

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. On failure (nothing walkable, or Recast gave up) the mesh is left
    // empty, the reason is logged and false is returned.
    bool Build(const NavMeshInput& input, const NavMeshBuildSettings& settings);
    void Clear();

    bool IsEmpty() const;
    int PolygonCount() const;
    // Counts the builds and clears, so users can tell that the polygons changed.
    int Version() const { return version_; }
    const NavMeshBuildSettings& Settings() const { return settings_; }

    // The nearest point of the mesh within `maxDistance` of `point`, like a figure placed
    // near the mesh snapping onto it.
    std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance) const;
    // The shortest walk between the points of the mesh nearest to `from` and `to`
    // (searched within `searchHalfExtents` of each).
    NavPath FindPath(const Vec3& from, const Vec3& to, const Vec3& searchHalfExtents = {2.f, 2.f, 2.f}) const;

    // For the crowd, which shares the Detour mesh.
    nav_detail::NavMeshData& Data() const { return *data_; }

private:
    std::unique_ptr<nav_detail::NavMeshData> data_;
    NavMeshBuildSettings settings_;
    int version_ = 0;
};

} // namespace engine
