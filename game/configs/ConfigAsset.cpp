/*
 * Joins the entries that could not be read with those CheckEntries rejects, and logs them all
 * together.
 */
#include "game/configs/ConfigAsset.h"

#include "engine/core/Log.h"

namespace Kestrova {

void ConfigAsset::OnLoaded() {
    leftOut = std::move(unreadable);
    // Emptied so that a later load does not report these again.
    unreadable.clear();
    CheckEntries(leftOut);
    for (const std::string& problem : leftOut)
        engine::Log::Error("Asset '{}': {}", Path(), problem);
}

} // namespace Kestrova
