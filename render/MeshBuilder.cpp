/*
 * Builds the unit meshes for the primitive shapes, centred on the origin. Each shape function adds
 * indexed triangles to a Builder without caring about their winding; round ones go through Lathe
 * for the sides and Cap for flat ends. Finish then turns all triangles outwards, gives them flat
 * normals and merges equal corners. It relies on each shape being convex and on being given a
 * point on its inner side.
 */
#include "render/MeshBuilder.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace render {
namespace {

using engine::Vec2;
using engine::Vec3;
constexpr float kPi = std::numbers::pi_v<float>;

// How finely round shapes are cut, per level of detail.
struct Tessellation {
    int segments;    // around the axis
    int sphereRings; // pole to pole
    int capRings;    // per half sphere of a capsule
};

Tessellation TessellationFor(MeshDetail detail) {
    // The reduced level still keeps an even number of sphere rings, so both levels have a ring on
    // the equator.
    return detail == MeshDetail::Full ? Tessellation{10, 6, 3} : Tessellation{6, 4, 2};
}

class Builder {
public:
    // Indices are 16 bits wide, which limits a mesh to 65536 vertices. The shapes here stay far
    // below that: the full capsule adds 8 rings of 11 vertices, 88 in all.
    std::uint16_t Add(Vec3 p, Vec2 uv) {
        mesh_.vertices.push_back({p, uv});
        return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }
    // Corners must go round the edge in order, since the quad is split along the line from a to c.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Every primitive is convex: turn each triangle so that it faces away from `inside`,
    // and give it its own vertices with the face's normal (flat shading).
    MeshData Finish(Vec3 inside) {
        MeshData flat;
        const auto& idx = mesh_.indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vertex a = mesh_.vertices[idx[i]], b = mesh_.vertices[idx[i + 1]], c = mesh_.vertices[idx[i + 2]];
            Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
            // A normal pointing back towards `inside` means the winding is reversed. For the box
            // face at x = -0.5 the cross product is +X and the centre lies at -X, so the dot
            // product is -0.5: swapping b and c turns the face, and the normal is negated to
            // match.
            if (glm::dot(normal, (a.position + b.position + c.position) / 3.f - inside) < 0.f) {
                std::swap(b, c);
                normal = -normal;
            }
            const float length = glm::length(normal);
            if (length <= 0.f) continue; // a sliver at a pole
            for (Vertex v : {a, b, c}) {
                v.normal = normal / length;
                flat.indices.push_back(Share(flat.vertices, v));
            }
        }
        return flat;
    }

private:
    // The two triangles of a flat quad share their corners: fewer vertices to shade.
    static std::uint16_t Share(std::vector<Vertex>& vertices, const Vertex& v) {
        // A linear search is enough for meshes this small, but its cost grows with the square of
        // the vertex count.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& o = vertices[i];
            // Positions and texture coordinates can be compared exactly because they are copied
            // from the same source vertex. The normals are computed per triangle and may differ by
            // rounding, so about 0.8 degrees is allowed; neighbouring sides of a round shape
            // differ by far more and keep their hard edge.
            if (o.position == v.position && o.uv == v.uv && glm::dot(o.normal, v.normal) > 0.9999f)
                return static_cast<std::uint16_t>(i);
        }
        vertices.push_back(v);
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }

    MeshData mesh_;
};

MeshData Box() {
    Builder b;
    // One quad per face, so each face gets the whole texture.
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 n = axes[axis];
        const Vec3 u = axes[(axis + 1) % 3];
        const Vec3 v = axes[(axis + 2) % 3];
        // Both sides list their corners in the same order, so one of each pair starts out facing
        // inwards and is turned by Finish.
        for (float side : {-0.5f, 0.5f}) {
            const Vec3 c = n * side;
            const auto p0 = b.Add(c - u * 0.5f - v * 0.5f, {0, 0});
            const auto p1 = b.Add(c + u * 0.5f - v * 0.5f, {1, 0});
            const auto p2 = b.Add(c + u * 0.5f + v * 0.5f, {1, 1});
            const auto p3 = b.Add(c - u * 0.5f + v * 0.5f, {0, 1});
            b.Quad(p0, p1, p2, p3);
        }
    }
    return b.Finish(Vec3(0.f));
}

Vec3 Ring(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// Rings of latitude from bottom to top joined by quads; `ringY` and `ringRadius` per ring.
void Lathe(Builder& b, const std::vector<float>& ringY, const std::vector<float>& ringRadius, float vScale, int segments) {
    std::vector<std::uint16_t> previous;
    for (std::size_t r = 0; r < ringY.size(); ++r) {
        std::vector<std::uint16_t> ring;
        // One vertex more than there are segments: the last repeats the first position with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            // The v coordinate maps the shape's height to 0..1: with a vScale of 1, y runs from
            // -0.5 to 0.5, and with the capsule's 2 it runs from -1 to 1.
            ring.push_back(b.Add(Ring(u * 2.f * kPi, ringRadius[r], ringY[r]), {u, (ringY[r] + 0.5f * vScale) / vScale}));
        }
        if (!previous.empty())
            for (int s = 0; s < segments; ++s) {
                // The comparison is exact, so callers must pass a literal 0 radius for a pole.
                // There the whole ring falls on one point, and a single triangle per segment
                // replaces the quad.
                const bool bottomIsPoint = ringRadius[r - 1] == 0.f;
                const bool topIsPoint = ringRadius[r] == 0.f;
                if (bottomIsPoint) b.Triangle(previous[s], ring[s + 1], ring[s]);
                else if (topIsPoint) b.Triangle(previous[s], previous[s + 1], ring[s]);
                else b.Quad(previous[s], previous[s + 1], ring[s + 1], ring[s]);
            }
        previous = std::move(ring);
    }
}

void Cap(Builder& b, float y, float radius, int segments) {
    const auto centre = b.Add({0.f, y, 0.f}, {0.5f, 0.5f});
    std::vector<std::uint16_t> rim;
    for (int s = 0; s <= segments; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.f * kPi;
        // Maps the disc onto the circle inscribed in the texture: angle 0 lands on (1, 0.5), and
        // the texture's corners are not used.
        rim.push_back(b.Add(Ring(a, radius, y), {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
}

MeshData Sphere(const Tessellation& t) {
    Builder b;
    std::vector<float> ys, rs;
    for (int r = 0; r <= t.sphereRings; ++r) {
        // Latitude runs from -90 to 90 degrees. With 6 rings, r = 1 gives -60 degrees, so y is
        // about -0.433 and the radius 0.25.
        const float lat = -kPi / 2.f + kPi * static_cast<float>(r) / static_cast<float>(t.sphereRings);
        ys.push_back(0.5f * std::sin(lat));
        // The cosine of a rounded quarter turn is not exactly 0, and Lathe would then miss the
        // pole.
        rs.push_back(r == 0 || r == t.sphereRings ? 0.f : 0.5f * std::cos(lat));
    }
    Lathe(b, ys, rs, 1.f, t.segments);
    return b.Finish(Vec3(0.f));
}

MeshData Cylinder(const Tessellation& t) {
    Builder b;
    Lathe(b, {-0.5f, 0.5f}, {0.5f, 0.5f}, 1.f, t.segments);
    Cap(b, -0.5f, 0.5f, t.segments);
    Cap(b, 0.5f, 0.5f, t.segments);
    return b.Finish(Vec3(0.f));
}

// Two half spheres of radius 0.5 centred at y = -0.5 and 0.5, so the capsule is 2 high and 1 wide.
// Both halves include their equator ring, and the quads Lathe puts between those two rings form
// the straight side.
MeshData Capsule(const Tessellation& t) {
    Builder b;
    const auto rings = static_cast<float>(t.capRings);
    std::vector<float> ys, rs;
    for (int r = 0; r <= t.capRings; ++r) { // lower half sphere, from the pole up
        const float lat = -kPi / 2.f + kPi / 2.f * static_cast<float>(r) / rings;
        ys.push_back(-0.5f + 0.5f * std::sin(lat));
        rs.push_back(r == 0 ? 0.f : 0.5f * std::cos(lat));
    }
    for (int r = 0; r <= t.capRings; ++r) { // upper half sphere, from the equator to the pole
        const float lat = kPi / 2.f * static_cast<float>(r) / rings;
        ys.push_back(0.5f + 0.5f * std::sin(lat));
        rs.push_back(r == t.capRings ? 0.f : 0.5f * std::cos(lat));
    }
    Lathe(b, ys, rs, 2.f, t.segments);
    return b.Finish(Vec3(0.f));
}

MeshData Cone(const Tessellation& t) {
    Builder b;
    Lathe(b, {-0.5f, 0.5f}, {0.5f, 0.f}, 1.f, t.segments);
    Cap(b, -0.5f, 0.5f, t.segments);
    // A point on the axis a quarter of the height above the base, well within the solid.
    return b.Finish(Vec3(0.f, -0.25f, 0.f));
}

MeshData Plane() {
    Builder b;
    const auto p0 = b.Add({-0.5f, 0.f, -0.5f}, {0, 0});
    const auto p1 = b.Add({0.5f, 0.f, -0.5f}, {1, 0});
    const auto p2 = b.Add({0.5f, 0.f, 0.5f}, {1, 1});
    const auto p3 = b.Add({-0.5f, 0.f, 0.5f}, {0, 1});
    b.Quad(p0, p1, p2, p3);
    // The reference point must lie off the plane: from the origin the dot product would be 0 and
    // nothing would turn. These corners start out facing -Y, and the point below makes Finish flip
    // them.
    return b.Finish(Vec3(0.f, -1.f, 0.f)); // faces +Y
}

} // namespace

MeshData BuildPrimitiveMesh(engine::Shape primitive, MeshDetail detail) {
    // Box and Plane ignore the detail level.
    const Tessellation t = TessellationFor(detail);
    switch (primitive) {
    case engine::Shape::Box: return Box();
    case engine::Shape::Sphere: return Sphere(t);
    case engine::Shape::Cylinder: return Cylinder(t);
    case engine::Shape::Capsule: return Capsule(t);
    case engine::Shape::Cone: return Cone(t);
    case engine::Shape::Plane: return Plane();
    default: break;
    }
    // Compound shapes end up here; they have to be split into their parts first, as
    // DrawList::AddShape does.
    throw std::invalid_argument("not a primitive shape");
}

} // namespace render
