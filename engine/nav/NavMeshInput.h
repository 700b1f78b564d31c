#pragma once
// The geometry a navigation mesh is built from: walkable triangles (floors; steep ones are
// left out by slope) and obstacle volumes, whose footprint is cut out of the floor below
// them whatever their height.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavObstacleVolume {
    std::vector<Vec2> footprint; // convex, on the XZ plane (x, z)
    float minY = 0.f;
    float maxY = 0.f;
};

class NavMeshInput {
public:
    void AddWalkableTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // A box of `size` centred on `center` in the space of `toWorld`; its top face is the
    // floor. A box of zero height is a plane.
    void AddWalkableBox(const Mat4& toWorld, const Vec3& center, const Vec3& size);
    // The box's footprint is carved out of every floor between its bottom and top.
    void AddObstacleBox(const Mat4& toWorld, const Vec3& center, const Vec3& size);

    bool HasWalkableGeometry() const { return !triangles_.empty(); }
    // Flat x, y, z triples and three indices per triangle, as Recast reads them.
    const std::vector<float>& Vertices() const { return vertices_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    const std::vector<NavObstacleVolume>& Obstacles() const { return obstacles_; }

private:
    int AddVertex(const Vec3& v);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<NavObstacleVolume> obstacles_;
};

} // namespace engine
