#pragma once
// Detour objects shared by NavMesh and NavCrowd. Only the nav module's .cpp files include
// this header; everything else sees the Detour-free public headers.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "engine/core/Math.h"

namespace engine::nav_detail {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter>;
using DetourQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter>;
using DetourCrowdPtr = std::unique_ptr<dtCrowd, DetourDeleter>;

// Every polygon carries this flag; the filters include it.
inline constexpr unsigned short kWalkableFlag = 1;
// Node pool of a path search; enough for a few thousand polygons on a path.
inline constexpr int kQueryNodes = 4096;

struct NavMeshData {
    DetourMeshPtr mesh;   // made once; a rebuild swaps its single tile
    DetourQueryPtr query;
    dtQueryFilter filter;
    dtTileRef tile = 0;
};

inline const float* Ptr(const Vec3& v) { return &v.x; }
inline float* Ptr(Vec3& v) { return &v.x; }
inline Vec3 ToVec3(const float* p) { return Vec3(p[0], p[1], p[2]); }

DetourQueryPtr MakeQuery(const dtNavMesh& mesh);

} // namespace engine::nav_detail
