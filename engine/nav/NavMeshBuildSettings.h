#pragma once
// How a navigation mesh is voxelised: the size of the walking figure it is built for and
// the grain of the voxels. The mesh keeps `agentRadius` away from edges and obstacles, so
// agents of that radius never brush against walls.
namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;    // highest step walked up without a ramp
    float agentMaxSlope = 45.f;    // degrees
    float cellSize = 0.15f;        // horizontal voxel size; a third of the radius or finer
    float cellHeight = 0.05f;      // vertical voxel size; floors at multiples of it are exact
    float minRegionArea = 1.f;     // m^2; smaller islands are dropped
};

} // namespace engine
