/*
 * Keeps one running maximum over recorded, restored and issued keys and hands out the next number:
 * an empty record gives 1 first, a highest key of 7 gives 8.
 */
#include "game/mining/MinedPieceKeys.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/localdb/PlayerDB.h"

namespace Kestrova {

MinedPieceKeys& MinedPieceKeys::Of(engine::World& world) { return world.GetOrAddSystem<MinedPieceKeys>(); }

int MinedPieceKeys::Issue(const PlayerDB& record) {
    for (const auto& [key, piece] : record.minedResourcesData) highestKey_ = std::max(highestKey_, key);
    return ++highestKey_;
}

void MinedPieceKeys::Reserve(int key) { highestKey_ = std::max(highestKey_, key); }

} // namespace Kestrova
