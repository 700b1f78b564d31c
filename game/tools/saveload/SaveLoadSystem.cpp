/*
 * Does the part of saving and loading that does not depend on the record type, for the templates
 * in the header. A save encodes the JSON, resolves the path and writes it in one call; a load
 * fetches the raw text, which the header's ReadStoredText then decodes and checks. Paths come from
 * GetPath, so a change of data folder takes effect at the next call. The folder setting is the
 * only state kept here.
 */
#include "game/tools/saveload/SaveLoadSystem.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/World.h"
#include "game/tools/saveload/encryption/BinaryEncryptor.h"
#include "game/tools/saveload/encryption/NoneEncryptor.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& DataFolderSetting() {
    // Built on first use, so it exists even for a call made during static initialisation.
    static std::optional<fs::path> folder;
    return folder;
}
} // namespace

// Passing nullopt clears the override, and DataFolder goes back to the world's folder or the
// default.
void SaveLoadSystem::SetDataFolder(std::optional<fs::path> folder) { DataFolderSetting() = std::move(folder); }

fs::path SaveLoadSystem::DataFolder() {
    if (const auto& folder = DataFolderSetting()) return *folder;
    if (const engine::World* world = engine::World::Current(); world && !world->DataFolder().empty()) return world->DataFolder();
    return engine::DefaultDataFolder();
}

// fileName must be relative: joining an absolute path would drop the data folder.
fs::path SaveLoadSystem::GetPath(std::string_view fileName) { return DataFolder() / fs::path(fileName); }

std::unique_ptr<IEncryptor> SaveLoadSystem::GetEncryptor(EncryptionType type) {
    // Any value other than Binary gets the pass-through encoder.
    if (type == EncryptionType::Binary) return std::make_unique<BinaryEncryptor>();
    return std::make_unique<NoneEncryptor>();
}

bool SaveLoadSystem::WriteText(const SaveLoadDataAttribute& attribute, const std::string& json) {
    const std::string encoded = GetEncryptor(attribute.EncryptionType)->Encode(json);
    const fs::path path = GetPath(attribute.FileName);
    if (engine::Files::WriteAtomic(path, encoded)) return true;
    // FailedAgain decides whether this failure is logged; the caller gets false either way.
    if (!engine::Files::FailedAgain(path)) engine::Log::Error("The save file {} was not written; the previous one is kept", path.string());
    return false;
}

// The stored text of the file; whether it holds the record is seen when it is read.
SaveLoadResult SaveLoadSystem::ReadFile(const SaveLoadDataAttribute& attribute, std::string& stored, std::string& problem) {
    const fs::path path = GetPath(attribute.FileName);
    engine::Files::RemoveLeftoverTemporaries(path);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone counts as present and
    // goes on to the read instead of passing for NoFile.
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) return SaveLoadResult::NoFile;
    auto text = engine::Files::ReadRegularFile(path, kMaxFileBytes, problem);
    if (!text) return SaveLoadResult::Damaged;
    stored = std::move(*text);
    return SaveLoadResult::Loaded;
}

// An editor may add a line break after the digits.
std::string_view SaveLoadSystem::WithoutTrailingSpace(std::string_view text) {
    // "6100\r\n" gives "6100"; text of nothing but white space gives an empty view. The result
    // points into the caller's text.
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string SaveLoadSystem::DecodeProblem(std::string_view stored) {
    // Tests the length first, as Decode does, so "6G0" is reported as odd.
    return stored.size() % 2 != 0 ? "odd number of hexadecimal digits" : "a character that is not a hexadecimal digit";
}

void SaveLoadSystem::ReportDamaged(const SaveLoadDataAttribute& attribute, std::string_view reason) {
    engine::Log::Error("The save file {} is damaged and was not loaded: {}", GetPath(attribute.FileName).string(), reason);
}

namespace {

// "a, b and 3 more" of the notes of one kind.
std::string NotedPaths(const JsonReadNotes& notes, JsonMemberNote::Kind kind, std::size_t& listedOfKind) {
    constexpr std::size_t kNamed = 10;
    std::string text;
    listedOfKind = 0;
    for (const JsonMemberNote& note : notes.listed) {
        if (note.kind != kind) continue;
        // Counting goes on past the limit: 12 notes of a kind give ten paths and " and 2 more".
        if (++listedOfKind > kNamed) continue;
        if (!text.empty()) text += ", ";
        text += note.path;
    }
    if (listedOfKind > kNamed) text += " and " + std::to_string(listedOfKind - kNamed) + " more";
    return text;
}

} // namespace

void SaveLoadSystem::ReportNotes(const SaveLoadDataAttribute& attribute, const JsonReadNotes& notes) {
    std::size_t unknownCount = 0;
    std::size_t missingCount = 0;
    const std::string unknown = NotedPaths(notes, JsonMemberNote::Kind::Unknown, unknownCount);
    const std::string missing = NotedPaths(notes, JsonMemberNote::Kind::Missing, missingCount);
    std::string message = "The save file " + GetPath(attribute.FileName).string() + " was not read whole:";
    if (unknownCount > 0) message += " members this game does not know were skipped (" + unknown + ");";
    if (missingCount > 0) message += " members it lacks take their defaults (" + missing + ");";
    // notes.count can exceed the list: 25 counted and 20 listed adds "5 further members too".
    if (notes.count > notes.listed.size()) message += " " + std::to_string(notes.count - notes.listed.size()) + " further members too;";
    // Turns the last part's semicolon into the full stop.
    message.back() = '.';
    engine::Log::Warning("{}", message);
}

std::optional<fs::path> SaveLoadSystem::SetAside(std::string_view fileName) {
    return engine::Files::MoveAside(GetPath(fileName), ".damaged");
}

std::optional<fs::path> SaveLoadSystem::KeepCopy(std::string_view fileName) {
    const auto kept = engine::Files::CopyAside(GetPath(fileName), ".original");
    if (kept) engine::Log::Warning("The save file as it was before this game first wrote it is kept as {}", kept->string());
    return kept;
}
