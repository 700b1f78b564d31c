#pragma once
// Turns the overlapping pairs of each physics step into enter, stay and exit events.
// A pair's enter counts once it was delivered (MarkEntered); a collider that goes away
// (Remove) owes an exit only for the pairs whose enter was delivered.
#include <cstddef>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase;
    ColliderPair pair;
};

class TriggerTracker {
public:
    // Takes this step's overlaps (sorted, no duplicates) and returns the events: the exits,
    // then the enters, then the stays, each group in pair order.
    std::vector<TriggerEvent> Update(const std::vector<ColliderPair>& overlaps);

    void MarkEntered(const ColliderPair& pair);
    bool IsCurrent(const ColliderPair& pair) const;

    // Forgets every pair of `collider`; returns the ones that owe an exit.
    std::vector<ColliderPair> Remove(ColliderId collider);

    void Clear() { pairs_.clear(); }
    std::size_t PairCount() const { return pairs_.size(); }

private:
    struct Entry {
        ColliderPair pair;
        bool entered = false;
    };
    Entry* Find(const ColliderPair& pair);
    const Entry* Find(const ColliderPair& pair) const;

    std::vector<Entry> pairs_; // sorted by pair
};

} // namespace engine
