#pragma once
// The grinder's waiting pieces per type, in the order the output groups listed the types.
// TryPick takes one batch off the counts: a full batch of a type, or the first type with at
// least half a batch. A remainder below half a batch waits and helps the next type in the
// order over its thresholds; the shortfall of a half batch is added to the next type that
// still waits. A count may fall below 0 when the carry made up a full batch.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/abstract/ResourceType.h"

namespace Kestrova {

class GrinderRecyclingCounts {
public:
    // The pieces of a type that make one item, or nothing when the type has no batch size.
    using BatchOf = std::function<std::optional<int>(ResourceType)>;

    // Adds the type with a count of 0; false when it is already there.
    bool AddType(ResourceType type);
    // Raises the type's count by one; false when the type is not counted.
    bool Add(ResourceType type);
    std::optional<ResourceType> TryPick(const BatchOf& batchOf);

    int CountOf(ResourceType type) const;
    bool Contains(ResourceType type) const;
    std::size_t TypesAmount() const { return counts.size(); }
    const std::vector<std::pair<ResourceType, int>>& Counts() const { return counts; }

private:
    std::vector<std::pair<ResourceType, int>> counts;
};

} // namespace Kestrova
