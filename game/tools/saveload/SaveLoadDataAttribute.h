#pragma once
// Marks a record type as saveable and names its file (inside the data folder) and its
// encoding. A record carries it as a static member:
//
//   static constexpr SaveLoadDataAttribute SaveLoadData{"vorlaconfig.wsls", EncryptionType::Binary};
#include <string_view>

#include "game/tools/saveload/EncryptionType.h"

struct SaveLoadDataAttribute {
    constexpr SaveLoadDataAttribute(std::string_view fileName, EncryptionType encryptionType)
        : FileName(fileName), EncryptionType(encryptionType) {}

    std::string_view FileName;
    ::EncryptionType EncryptionType;
};

template <class T>
concept HasSaveLoadData = requires {
    { T::SaveLoadData } -> std::convertible_to<SaveLoadDataAttribute>;
};
