#pragma once
// The saved root record: the player record, in the file "vorlaconfig.wsls" as hexadecimal
// UTF-16. A file without a player record, or with one that holds values no play makes, is
// damaged (FindDamage), not a fresh start.
#include <memory>
#include <string>

#include "game/localdb/PlayerDB.h"
#include "game/localdb/PlayerDBLimits.h"
#include "game/tools/json/JsonPresence.h"
#include "game/tools/saveload/SaveLoadDataAttribute.h"

namespace Kestrova {

struct ProjectData {
    static constexpr SaveLoadDataAttribute SaveLoadData{"vorlaconfig.wsls", EncryptionType::Binary};

    std::shared_ptr<PlayerDB> playerDB;

    template <class V>
    void Fields(V& v) {
        v("playerDB", playerDB, JsonPresence::Required);
    }

    // Empty when the loaded record can be played on; else what is wrong with it.
    std::string FindDamage() const {
        if (!playerDB) return "the player record (\"playerDB\") is null";
        std::string problem = FindValueOutOfRange(*playerDB);
        return problem.empty() ? problem : "playerDB." + problem;
    }
};

} // namespace Kestrova
