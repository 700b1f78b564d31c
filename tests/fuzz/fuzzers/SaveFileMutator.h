#pragma once
// The mutation of the save-file fuzzers (fuzz_save_file, fuzz_saved_game).
//
// The stored text is hexadecimal UTF-16, where almost every blind change of a byte only makes
// the file unreadable. So most mutations decode the record's JSON text, let libFuzzer change
// that, and encode it again; one in eight still changes the stored digits themselves.
#include <algorithm>
#include <cstring>
#include <string>

#include "game/localdb/ProjectData.h"
#include "game/tools/saveload/SaveLoadSystem.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace kestrova_fuzz {

constexpr unsigned kStoredTextMutationShare = 8;
// An ASCII character of the JSON text takes four hexadecimal digits.
constexpr std::size_t kDigitsPerCharacter = 4;

inline std::unique_ptr<IEncryptor> SaveFileEncoding() {
    return SaveLoadSystem::GetEncryptor(Kestrova::ProjectData::SaveLoadData.EncryptionType);
}

inline std::size_t MutateRecordText(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    std::string json;
    if (!SaveFileEncoding()->Decode(std::string(reinterpret_cast<const char*>(data), size), json) || json.empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t decodedSize = json.size();
    json.resize(std::max(decodedSize, std::max<std::size_t>(maxSize / kDigitsPerCharacter, 1)));
    json.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(json.data()), decodedSize, json.size()));
    const std::string stored = SaveFileEncoding()->Encode(json);
    if (stored.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, stored.data(), stored.size());
    return stored.size();
}

inline std::size_t MutateSaveFile(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    if (seed % kStoredTextMutationShare == 0) return LLVMFuzzerMutate(data, size, maxSize);
    return MutateRecordText(data, size, maxSize);
}

} // namespace kestrova_fuzz

