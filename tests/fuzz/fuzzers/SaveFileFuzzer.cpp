// libFuzzer's entry points for the save-file target.
//
// The stored text is hexadecimal UTF-16, where almost every blind change of a byte only makes
// the file unreadable. So most mutations decode the record's JSON text, let libFuzzer change
// that, and encode it again; one in eight still changes the stored digits themselves.
#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzTargets.h"
#include "FuzzerLogging.h"
#include "game/localdb/ProjectData.h"
#include "game/tools/saveload/SaveLoadSystem.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr unsigned kStoredTextMutationShare = 8;
// An ASCII character of the JSON text takes four hexadecimal digits.
constexpr std::size_t kDigitsPerCharacter = 4;

std::unique_ptr<IEncryptor> SaveFileEncoding() {
    return SaveLoadSystem::GetEncryptor(Kestrova::ProjectData::SaveLoadData.EncryptionType);
}

std::size_t MutateRecordText(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kestrova_fuzz::SetUpFuzzerLogging();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    if (seed % kStoredTextMutationShare == 0) return LLVMFuzzerMutate(data, size, maxSize);
    return MutateRecordText(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kestrova_fuzz::FuzzSaveFile(data, size);
}
