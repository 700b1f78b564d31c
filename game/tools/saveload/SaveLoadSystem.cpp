#include "game/tools/saveload/SaveLoadSystem.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"
#include "game/tools/saveload/encryption/NoneEncryptor.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& DataFolderSetting() {
    static std::optional<fs::path> folder;
    return folder;
}
} // namespace

void SaveLoadSystem::SetDataFolder(std::optional<fs::path> folder) { DataFolderSetting() = std::move(folder); }

fs::path SaveLoadSystem::DataFolder() {
    if (const auto& folder = DataFolderSetting()) return *folder;
    if (const engine::World* world = engine::World::Current(); world && !world->DataFolder().empty()) return world->DataFolder();
    return engine::DefaultDataFolder();
}

fs::path SaveLoadSystem::GetPath(std::string_view fileName) { return DataFolder() / fs::path(fileName); }

std::unique_ptr<IEncryptor> SaveLoadSystem::GetEncryptor(EncryptionType type) {
    if (type == EncryptionType::Binary) return std::make_unique<BinaryEncryptor>();
    return std::make_unique<NoneEncryptor>();
}

bool SaveLoadSystem::WriteText(const SaveLoadDataAttribute& attribute, const std::string& json) {
    const std::string encoded = GetEncryptor(attribute.EncryptionType)->Encode(json);
    const fs::path path = GetPath(attribute.FileName);
    if (engine::Files::WriteAtomic(path, encoded)) return true;
    engine::Log::Error("The save file {} was not written; the previous one is kept", path.string());
    return false;
}

// The decoded text of the file; whether it holds the record is seen when it is read.
SaveLoadResult SaveLoadSystem::ReadText(const SaveLoadDataAttribute& attribute, std::string& text) {
    const fs::path path = GetPath(attribute.FileName);
    if (!engine::Files::Exists(path)) return SaveLoadResult::NoFile;
    const auto stored = engine::Files::ReadAll(path);
    if (!stored) {
        ReportDamaged(attribute, "the file cannot be read");
        return SaveLoadResult::Damaged;
    }
    if (!GetEncryptor(attribute.EncryptionType)->Decode(*stored, text)) {
        ReportDamaged(attribute, stored->size() % 2 != 0 ? "odd number of hexadecimal digits" : "a character that is not a hexadecimal digit");
        return SaveLoadResult::Damaged;
    }
    return SaveLoadResult::Loaded;
}

void SaveLoadSystem::ReportDamaged(const SaveLoadDataAttribute& attribute, std::string_view reason) {
    engine::Log::Error("The save file {} is damaged and was not loaded: {}", GetPath(attribute.FileName).string(), reason);
}

std::optional<fs::path> SaveLoadSystem::SetAside(std::string_view fileName) {
    const fs::path path = GetPath(fileName);
    fs::path target = path.string() + ".damaged";
    for (int n = 2; engine::Files::Exists(target); ++n) target = path.string() + ".damaged-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        engine::Log::Error("The damaged save file {} could not be kept aside: {}", path.string(), ec.message());
        return std::nullopt;
    }
    engine::Log::Error("The damaged save file was kept as {}", target.string());
    return target;
}
