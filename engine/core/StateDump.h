#pragma once
// A JSON snapshot of the whole scene, for tests and tools:
// {"objects": [{"path", "name", "activeSelf", "activeInHierarchy", "position": [x, y, z],
//               "components": [{"type", "fields": {...}}]}]}, every object in hierarchy order,
// each component with its listed fields; positions are world positions.
#include <nlohmann/json.hpp>

namespace engine {

class World;

// Keys keep the order above (an ordered JSON object), so dumps read and diff well.
nlohmann::ordered_json DumpState(World& world);

} // namespace engine
