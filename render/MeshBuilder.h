#pragma once
// Triangle meshes of the primitive shapes, on the CPU. Low-poly on purpose: the look is
// flat-shaded facets, and a software renderer must draw thousands of them.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/Shape.h"

namespace render {

struct Vertex {
    engine::Vec3 position;
    engine::Vec2 uv;
    engine::Vec3 normal{0.f}; // of the face: every triangle has its own three vertices
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices; // triangles, counter-clockwise seen from outside
};

// Round shapes come in two cuts: the full one, and a coarse one for shapes that are small on
// screen (a software renderer's cost follows the number of triangles).
enum class MeshDetail { Full, Coarse };
inline constexpr int kMeshDetailCount = 2;

// The mesh of a primitive (Box .. Plane) at its natural size (see engine/visual/Shape.h).
MeshData BuildPrimitiveMesh(engine::Shape primitive, MeshDetail detail = MeshDetail::Full);

} // namespace render
