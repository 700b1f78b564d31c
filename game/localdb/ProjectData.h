#pragma once
// The saved root record: the player record, in the file "vorlaconfig.wsls" as hexadecimal
// UTF-16. playerDB is empty when a file held no player record (LocalDB then puts a default
// one in its place).
#include <memory>

#include "game/localdb/PlayerDB.h"
#include "game/tools/saveload/SaveLoadDataAttribute.h"

namespace Kestrova {

struct ProjectData {
    static constexpr SaveLoadDataAttribute SaveLoadData{"vorlaconfig.wsls", EncryptionType::Binary};

    std::shared_ptr<PlayerDB> playerDB;

    template <class V>
    void Fields(V& v) {
        v("playerDB", playerDB);
    }
};

} // namespace Kestrova
