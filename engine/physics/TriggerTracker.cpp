/*
 * Compares each step's overlaps with the pairs kept from the step before and turns the difference
 * into events. Update replaces the kept list, MarkEntered flags a pair once its enter was
 * delivered, and that flag decides whether Update or Remove reports an exit for it. Both lists
 * must be sorted by pair, since the merge and the binary search rely on it.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace engine {

std::vector<TriggerEvent> TriggerTracker::Update(const std::vector<ColliderPair>& overlaps) {
    std::vector<TriggerEvent> exits, enters, stays;
    std::vector<Entry> next;
    next.reserve(overlaps.size());
    auto old = pairs_.begin();
    auto now = overlaps.begin();
    while (old != pairs_.end() || now != overlaps.end()) {
        // Merge of two sorted lists: with old pairs P, R and current pairs Q, R where P < Q < R, P
        // exits, Q enters and R stays.
        if (now == overlaps.end() || (old != pairs_.end() && old->pair < *now)) {
            // A pair whose enter was never delivered is dropped silently.
            if (old->entered) exits.push_back({TriggerPhase::Exit, old->pair});
            ++old;
        } else if (old == pairs_.end() || *now < old->pair) {
            enters.push_back({TriggerPhase::Enter, *now});
            next.push_back({*now, false});
            ++now;
        } else {
            stays.push_back({TriggerPhase::Stay, *now});
            // Copies the old entry, not just the pair, to carry its entered flag over.
            next.push_back(*old);
            ++old;
            ++now;
        }
    }
    pairs_ = std::move(next);
    exits.insert(exits.end(), enters.begin(), enters.end());
    exits.insert(exits.end(), stays.begin(), stays.end());
    return exits;
}

TriggerTracker::Entry* TriggerTracker::Find(const ColliderPair& pair) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), pair, [](const Entry& e, const ColliderPair& p) { return e.pair < p; });
    return it != pairs_.end() && it->pair == pair ? &*it : nullptr;
}

const TriggerTracker::Entry* TriggerTracker::Find(const ColliderPair& pair) const {
    return const_cast<TriggerTracker*>(this)->Find(pair);
}

void TriggerTracker::MarkEntered(const ColliderPair& pair) {
    if (Entry* e = Find(pair)) e->entered = true;
}

bool TriggerTracker::IsCurrent(const ColliderPair& pair) const { return Find(pair) != nullptr; }

std::vector<ColliderPair> TriggerTracker::Remove(ColliderId collider) {
    std::vector<ColliderPair> owed;
    std::erase_if(pairs_, [&](const Entry& e) {
        if (e.pair.a != collider && e.pair.b != collider) return false;
        if (e.entered) owed.push_back(e.pair);
        return true;
    });
    return owed;
}

} // namespace engine
