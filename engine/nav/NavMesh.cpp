/*
 * Turns triangles and obstacle volumes into a walkable polygon mesh with Recast, stores it in
 * Detour as a single tile, and answers nearest-point and path queries on it. Build empties the
 * mesh first, so a failed build leaves nothing walkable instead of the previous mesh. The
 * dtNavMesh itself lives as long as the object and only its tile is swapped; each swap raises the
 * version, which tells holders of polygon references to renew them.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/nav/detail/NavMeshData.h"

namespace engine {
namespace nav_detail {

// Returns null when Detour cannot allocate or set up the query. The query keeps a pointer to the
// mesh, so the mesh must outlive it.
DetourQueryPtr MakeQuery(const dtNavMesh& mesh) {
    DetourQueryPtr query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(&mesh, kQueryNodes))) return nullptr;
    return query;
}

} // namespace nav_detail

namespace {

using namespace nav_detail;

// The whole mesh is one tile; the tile grid is made so large that every point of the
// game's world falls into tile (0, 0).
constexpr float kWorldHalfSize = 10000.f;
// 65536, used both as the limit Detour is initialised with and as the check on a finished build.
constexpr int kMaxPolygons = 1 << 16;

// One deleter for all of Recast's types; overloading picks the matching free function.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    // These bytes come from dtCreateNavMeshData, so they must go back through Detour's allocator.
    void operator()(unsigned char* p) const { dtFree(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Sends Recast's complaints to the engine log.
class BuildContext : public rcContext {
public:
    // True switches logging on; doLog then passes on errors only.
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) Log::Error("Navigation mesh build: {}", std::string_view(message, length));
    }
};

// Finished tile data, owned here until Detour accepts it.
struct TileData {
    RecastPtr<unsigned char> bytes;
    int size = 0;
};

// Converts world units into voxel counts, rounding against the agent so it never gets a way it
// does not fit: height and radius go up, climb goes down. With cells 0.3 wide and 0.2 high, a
// radius of 0.5 becomes 2 cells, a height of 1.9 becomes 10 and a climb of 0.5 becomes 2.
rcConfig MakeConfig(const NavMeshInput& input, const NavMeshBuildSettings& s) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // The setting is a world area and the result a number of cells: 2 square units at cell size
    // 0.5 make 8. The merge limit below is given in cells directly.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The two detail values stay in world units, unlike the counts above.
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;

    const auto& verts = input.Vertices();
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    // Recast puts a floor's surface at the top of the voxel that holds it. Lining the
    // voxel layers up with whole multiples of the cell height (and starting a little above
    // one, against rounding) keeps a floor at such a height exactly where it is, so agents
    // stand on it rather than a cell above it.
    cfg.bmin[1] = (std::floor(cfg.bmin[1] / cfg.ch) - 1.f) * cfg.ch + cfg.ch * 0.01f;
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Carves each obstacle's footprint out of the floors it stands on (a little below its
// base too, so an obstacle resting on the floor with a small gap still cuts it).
void MarkObstacles(rcContext& ctx, const NavMeshInput& input, const rcConfig& cfg, rcCompactHeightfield& chf) {
    // One climb plus one cell: a climb of 2 cells at height 0.2 reaches 0.6 below the base.
    const float below = static_cast<float>(cfg.walkableClimb) * cfg.ch + cfg.ch;
    std::vector<float> verts;
    for (const NavObstacleVolume& obstacle : input.Obstacles()) {
        verts.clear();
        // The footprint is a ground plan, so its y is the world's z.
        for (const Vec2& p : obstacle.footprint) verts.insert(verts.end(), {p.x, obstacle.minY, p.y});
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(obstacle.footprint.size()), obstacle.minY - below,
                             obstacle.maxY, RC_NULL_AREA, chf);
    }
}

// Runs Recast's stages, each of which feeds the next, and gives up at the first that fails. The
// intermediate results sit in RecastPtr, so every early return frees them.
std::optional<TileData> BuildTile(const NavMeshInput& input, const NavMeshBuildSettings& settings) {
    BuildContext ctx;
    const rcConfig cfg = MakeConfig(input, settings);
    const auto& verts = input.Vertices();
    const auto& tris = input.Triangles();
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return std::nullopt;
    // All triangles start as unwalkable and only those within the slope limit are marked. Steep
    // ones are still rasterized, so they block the way without becoming floor.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(), triCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *solid, cfg.walkableClimb))
        return std::nullopt;

    // The first filter lets agents step onto low obstacles such as kerbs. The next two take away
    // spans beside a drop higher than the climb and spans without enough headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return std::nullopt;
    // The compact field now holds all the later stages need, so the large voxel grid can be freed
    // early.
    solid.reset();
    // Obstacles first, so the erosion below also keeps agents a radius away from them.
    MarkObstacles(ctx, input, cfg, *chf);
    // Shrinks the floor by the agent's radius, so an agent's centre may go right up to the mesh
    // edge without its body entering a wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return std::nullopt;
    // The region partitioning in the next step reads this distance field.
    if (!rcBuildDistanceField(&ctx, *chf)) return std::nullopt;
    // The border size is 0 because a single tile has no neighbours to join up with.
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return std::nullopt;

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return std::nullopt;
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return std::nullopt;
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Adds height detail to the flat polygons, sampled from the compact field, which therefore has
    // to live until here.
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return std::nullopt;
    if (poly->npolys == 0) {
        Log::Warning("Navigation mesh build: no walkable area left after carving obstacles");
        return std::nullopt;
    }
    if (poly->npolys > kMaxPolygons) {
        Log::Error("Navigation mesh build: {} polygons, more than one tile holds", poly->npolys);
        return std::nullopt;
    }
    // Queries only accept polygons that carry kWalkableFlag, so without this step the mesh would
    // exist but nothing on it would be found.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units again here, not the voxel counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        Log::Error("Navigation mesh build: Detour refused the polygon mesh ({} vertices)", poly->nverts);
        return std::nullopt;
    }
    return TileData{RecastPtr<unsigned char>(bytes), size};
}

} // namespace

// Sets up an empty mesh that holds one tile at most. The grid starts at -10000 with a tile 20000
// wide, so x = -9999 gives (-9999 + 10000) / 20000, which rounds down to tile 0.
NavMesh::NavMesh() : data_(std::make_unique<NavMeshData>()) {
    data_->mesh.reset(dtAllocNavMesh());
    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    params.orig[0] = -kWorldHalfSize;
    params.orig[2] = -kWorldHalfSize;
    params.tileWidth = 2.f * kWorldHalfSize;
    params.tileHeight = 2.f * kWorldHalfSize;
    params.maxTiles = 1;
    params.maxPolys = kMaxPolygons;
    if (!data_->mesh || dtStatusFailed(data_->mesh->init(&params))) {
        Log::Error("Navigation mesh: Detour could not be set up");
        // A null mesh marks the failed setup; Build checks for it and returns false.
        data_->mesh.reset();
        return;
    }
    data_->query = MakeQuery(*data_->mesh);
    data_->filter.setIncludeFlags(kWalkableFlag);
    data_->filter.setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    // The tile was added with DT_TILE_FREE_DATA, so Detour frees its bytes here.
    if (data_->tile) data_->mesh->removeTile(data_->tile, nullptr, nullptr);
    data_->tile = 0;
    // Raised even if there was no tile. Build needs no increment of its own, as it starts with
    // Clear.
    ++version_;
}

bool NavMesh::Build(const NavMeshInput& input, const NavMeshBuildSettings& settings) {
    Clear();
    settings_ = settings;
    if (!data_->mesh || !data_->query) return false;
    if (!input.HasWalkableGeometry()) {
        Log::Warning("Navigation mesh build: no walkable geometry");
        return false;
    }
    std::optional<TileData> tile = BuildTile(input, settings);
    if (!tile) return false;
    dtTileRef ref = 0;
    // Detour takes over the bytes only on success. On failure they still belong to `tile`, which
    // frees them on return.
    if (dtStatusFailed(data_->mesh->addTile(tile->bytes.get(), tile->size, DT_TILE_FREE_DATA, 0, &ref))) {
        Log::Error("Navigation mesh build: Detour could not add the tile");
        return false;
    }
    tile->bytes.release(); // owned by the Detour mesh now
    data_->tile = ref;
    return true;
}

// Zero is Detour's null tile reference.
bool NavMesh::IsEmpty() const { return data_->tile == 0; }

int NavMesh::PolygonCount() const {
    if (!data_->tile) return 0;
    const dtMeshTile* tile = data_->mesh->getTileByRef(data_->tile);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float maxDistance) const {
    if (IsEmpty()) return std::nullopt;
    const Vec3 extents(maxDistance);
    dtPolyRef ref = 0;
    Vec3 nearest(0.f);
    if (dtStatusFailed(data_->query->findNearestPoly(Ptr(point), Ptr(extents), &data_->filter, &ref, Ptr(nearest))) || !ref)
        return std::nullopt;
    // The search covers a box, whose corners lie farther out than maxDistance. With a limit of 1,
    // a hit offset by 0.9 in both x and z is about 1.27 away and is turned down.
    if (glm::distance(nearest, point) > maxDistance) return std::nullopt;
    return nearest;
}

// Plans once, without an agent: snaps both ends to the mesh, finds the chain of polygons between
// them, then reduces it to corners. Without a mesh, or with an end that has no polygon near it,
// the result has no corners.
NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to, const Vec3& searchHalfExtents) const {
    NavPath result;
    if (IsEmpty()) return result;
    const dtNavMeshQuery& query = *data_->query;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start(0.f), end(0.f);
    query.findNearestPoly(Ptr(from), Ptr(searchHalfExtents), &data_->filter, &startRef, Ptr(start));
    query.findNearestPoly(Ptr(to), Ptr(searchHalfExtents), &data_->filter, &endRef, Ptr(end));
    // A ref stays 0 when the search box held no polygon, so this covers both lookups.
    if (!startRef || !endRef) return result;

    constexpr int kMaxPath = 512;
    dtPolyRef polys[kMaxPath];
    int polyCount = 0;
    const dtStatus status = query.findPath(startRef, endRef, Ptr(start), Ptr(end), &data_->filter, polys, &polyCount, kMaxPath);
    if (dtStatusFailed(status) || polyCount == 0) return result;
    // A path cut off at kMaxPath polygons is also reported as partial.
    if (polys[polyCount - 1] != endRef) {
        // Unreachable: end at the point of the last polygon nearest to the goal.
        query.closestPointOnPoly(polys[polyCount - 1], Ptr(to), Ptr(end), nullptr);
        result.status = NavPathStatus::Partial;
    } else {
        result.status = NavPathStatus::Complete;
    }

    float points[kMaxPath * 3];
    int pointCount = 0;
    // Pulls the path taut through the polygon chain and lists its turning points with both ends
    // included; a walk across a single polygon gives just the start and the end.
    query.findStraightPath(Ptr(start), Ptr(end), polys, polyCount, points, nullptr, nullptr, &pointCount, kMaxPath);
    for (int i = 0; i < pointCount; ++i) result.corners.push_back(ToVec3(&points[i * 3]));
    return result;
}

} // namespace engine
