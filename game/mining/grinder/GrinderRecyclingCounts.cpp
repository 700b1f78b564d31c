/*
 * Keeps waiting pieces per resource type in an ordered list and turns them into batches. AddType
 * must list a type before Add can raise its count. TryPick walks the list in that order, passing a
 * carry from one type to the next.
 */
#include "game/mining/grinder/GrinderRecyclingCounts.h"

#include <algorithm>

namespace Kestrova {

bool GrinderRecyclingCounts::AddType(ResourceType type) {
    if (Contains(type)) return false;
    counts.emplace_back(type, 0);
    return true;
}

bool GrinderRecyclingCounts::Add(ResourceType type) {
    for (auto& [counted, count] : counts)
        if (counted == type) {
            ++count;
            return true;
        }
    return false;
}

// With batches of 10 and counts of 3 and 8, the 3 only becomes carry, 8 + 3 reaches 11, and the
// second type is picked with its count left at -2; the first keeps its 3.
std::optional<ResourceType> GrinderRecyclingCounts::TryPick(const BatchOf& batchOf) {
    std::optional<ResourceType> picked;
    int carry = 0;
    for (auto& [type, count] : counts) {
        if (count < 1) continue;
        // A single piece never takes the carry: it keeps its own count.
        const int available = std::max(count == 1 ? count : count + carry, 0);
        // If 6 of 10 was picked, the carry is 4, so a next count of 5 becomes 9, while a count of
        // 1 stays 1.
        if (picked) {
            count = available;
            break;
        }
        const std::optional<int> batch = batchOf(type);
        if (!batch) continue;
        if (available >= *batch) {
            count -= *batch;
            picked = type;
            carry = 0;
        } else if (static_cast<float>(available) >= static_cast<float>(*batch) * 0.5f) {
            carry = *batch - available;
            count = 0;
            picked = type;
        } else {
            carry = available;
        }
    }
    return picked;
}

int GrinderRecyclingCounts::CountOf(ResourceType type) const {
    for (const auto& [counted, count] : counts)
        if (counted == type) return count;
    return 0;
}

bool GrinderRecyclingCounts::Contains(ResourceType type) const {
    return std::any_of(counts.begin(), counts.end(), [type](const auto& entry) { return entry.first == type; });
}

} // namespace Kestrova
