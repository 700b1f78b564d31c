#include "engine/nav/NavMeshInput.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using Corners = std::array<Vec3, 8>;

// Corner i has x from bit 0, y from bit 1, z from bit 2 (0: negative side, 1: positive side).
Corners BoxCorners(const Mat4& toWorld, const Vec3& center, const Vec3& size) {
    Corners corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = Vec3(toWorld * Vec4(center + sign * size, 1.f));
    }
    return corners;
}

float Cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; the hull of a box's eight projected corners is its footprint
// however the box is turned.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](const Vec2& a, const Vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vec2& p : points) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0.f) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0.f) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

} // namespace

int NavMeshInput::AddVertex(const Vec3& v) {
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return static_cast<int>(vertices_.size() / 3) - 1;
}

void NavMeshInput::AddWalkableTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const int ia = AddVertex(a);
    const int ib = AddVertex(b);
    const int ic = AddVertex(c);
    triangles_.insert(triangles_.end(), {ia, ib, ic});
}

void NavMeshInput::AddWalkableBox(const Mat4& toWorld, const Vec3& center, const Vec3& size) {
    if (size.x == 0.f || size.z == 0.f) return;
    const Corners c = BoxCorners(toWorld, center, size);
    const Vec3 boxCenter = Vec3(toWorld * Vec4(center, 1.f));

    // Recast judges slope by the triangle's winding (counter-clockwise seen from outside),
    // so each face is wound to face away from the box centre.
    auto addFace = [&](int a, int b, int d, int e, const Vec3& outward) {
        auto addTriangle = [&](const Vec3& p, const Vec3& q, const Vec3& r) {
            if (glm::dot(glm::cross(q - p, r - p), outward) < 0.f) AddWalkableTriangle(p, r, q);
            else AddWalkableTriangle(p, q, r);
        };
        addTriangle(c[a], c[b], c[d]);
        addTriangle(c[a], c[d], c[e]);
    };
    auto faceOutward = [&](int a, int b, int d, int e) { return (c[a] + c[b] + c[d] + c[e]) * 0.25f - boxCenter; };

    if (size.y == 0.f) {
        // A plane: only its upper side is a floor.
        addFace(0, 1, 5, 4, math::kUp);
        return;
    }
    static constexpr int kFaces[6][4] = {
        {2, 3, 7, 6}, // +y (top)
        {0, 1, 5, 4}, // -y
        {1, 3, 7, 5}, // +x
        {0, 2, 6, 4}, // -x
        {4, 5, 7, 6}, // +z
        {0, 1, 3, 2}, // -z
    };
    for (const auto& f : kFaces) addFace(f[0], f[1], f[2], f[3], faceOutward(f[0], f[1], f[2], f[3]));
}

void NavMeshInput::AddObstacleBox(const Mat4& toWorld, const Vec3& center, const Vec3& size) {
    const Corners c = BoxCorners(toWorld, center, size);
    NavObstacleVolume volume;
    std::vector<Vec2> projected;
    volume.minY = volume.maxY = c[0].y;
    for (const Vec3& p : c) {
        projected.emplace_back(p.x, p.z);
        volume.minY = std::min(volume.minY, p.y);
        volume.maxY = std::max(volume.maxY, p.y);
    }
    volume.footprint = ConvexHull(std::move(projected));
    if (volume.footprint.size() >= 3) obstacles_.push_back(std::move(volume));
}

} // namespace engine
