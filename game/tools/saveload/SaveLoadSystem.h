#pragma once
// Saves a record to its file in the data folder and loads it back:
// record -> compact JSON (members in declaration order) -> encoder named by the record's
// SaveLoadDataAttribute -> one atomic write of the whole file. Loading runs backwards.
//
// A file that exists but is not a readable record (not a regular file, larger than
// kMaxFileBytes, not decodable or parseable, a required member missing, a value out of range,
// or a record whose FindDamage() names a problem) is reported as Damaged (with a logged
// error) and the record is left as it was; the caller decides what to do with the file
// (LocalDB keeps it aside with SetAsideDamagedFile). A readable file whose text has members
// the record does not know, or lacks some of its optional members, loads, with a warning
// naming them; the caller may keep a copy of it (KeepCopyOfFile) before it is replaced.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/tools/json/JsonCodec.h"
#include "game/tools/saveload/IEncryptor.h"
#include "game/tools/saveload/SaveLoadDataAttribute.h"

enum class SaveLoadResult {
    Loaded,      // the file existed and was read into the record
    NoFile,      // no file yet: the record is unchanged, nothing is logged
    NoAttribute, // the record type carries no SaveLoadDataAttribute (logged)
    Damaged,     // the file exists but is not a readable record (logged); the record is unchanged
};

// What the text of a stored file gave.
struct StoredTextRead {
    SaveLoadResult result = SaveLoadResult::Damaged; // Loaded or Damaged
    std::string problem;                             // why it is Damaged
    JsonReadNotes notes;                             // unknown and missing members when Loaded
};

template <class T>
concept SelfCheckedRecord = requires(const T& record) {
    { record.FindDamage() } -> std::convertible_to<std::string>;
};

class SaveLoadSystem {
public:
    // The late-game record is about 560 kB in its file; no real one comes near this. A larger
    // file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // Returns false when nothing was written (an error is logged). The old file then stays.
    template <class T>
    static bool TrySaveData(const T& data) {
        const auto attribute = TryGetAttribute<T>();
        if (!attribute) return false;
        return WriteText(*attribute, ToJsonText(data));
    }

    // True when the file existed and was read into `data`.
    template <class T>
    static bool TryLoadData(T& data) {
        return LoadData(data) == SaveLoadResult::Loaded;
    }

    // Also removes temporary files that an interrupted save left beside the file. When the
    // file loads with unknown or missing members, they are logged and, when `notes` is
    // given, handed back. What is wrong with a damaged file is logged, or, when `damage` is
    // given, handed back there for the caller's own report.
    template <class T>
    static SaveLoadResult LoadData(T& data, JsonReadNotes* notes = nullptr, std::string* damage = nullptr) {
        const auto attribute = TryGetAttribute<T>();
        if constexpr (!HasSaveLoadData<T>) {
            return SaveLoadResult::NoAttribute;
        } else {
            StoredTextRead loaded; // Damaged until the file's text is read
            std::string stored;
            const SaveLoadResult read = ReadFile(*attribute, stored, loaded.problem);
            if (read == SaveLoadResult::NoFile) return read;
            if (read == SaveLoadResult::Loaded) loaded = ReadStoredText(stored, data);
            if (loaded.result == SaveLoadResult::Damaged) {
                if (damage) *damage = loaded.problem;
                else ReportDamaged(*attribute, loaded.problem);
                return SaveLoadResult::Damaged;
            }
            if (!loaded.notes.Empty()) ReportNotes(*attribute, loaded.notes);
            if (notes) *notes = std::move(loaded.notes);
            return SaveLoadResult::Loaded;
        }
    }

    // The loader without the file system: the text of a stored file (as on disk; white space
    // after it is ignored) decoded with the record's encoder, parsed and checked. `record` is
    // replaced only when the result is Loaded. Nothing is logged.
    template <HasSaveLoadData T>
    static StoredTextRead ReadStoredText(std::string_view fileText, T& record) {
        StoredTextRead read;
        std::string json;
        if (!GetEncryptor(T::SaveLoadData.EncryptionType)->Decode(WithoutTrailingSpace(fileText), json)) {
            read.problem = DecodeProblem(WithoutTrailingSpace(fileText));
            return read;
        }
        T loaded{};
        try {
            read.notes = ReadJsonText(json, loaded);
        } catch (const std::exception& error) {
            read.problem = error.what();
            return read;
        }
        if constexpr (SelfCheckedRecord<T>) {
            read.problem = loaded.FindDamage();
            if (!read.problem.empty()) return read;
        }
        record = std::move(loaded);
        read.result = SaveLoadResult::Loaded;
        return read;
    }

    // Renames the record's file to a name not in use yet ("<file>.damaged", then
    // "<file>.damaged-2", ...), so that the next save does not overwrite it. Returns the
    // new path (the caller reports it), or nothing when the file could not be moved (an error
    // is logged).
    template <class T>
    static std::optional<std::filesystem::path> SetAsideDamagedFile() {
        const auto attribute = TryGetAttribute<T>();
        if (!attribute) return std::nullopt;
        return SetAside(attribute->FileName);
    }

    // Copies the record's file to a name not in use yet ("<file>.original", then
    // "<file>.original-2", ...) and leaves it in place. Returns the copy's path, or nothing
    // when there is no file or it could not be copied (an error is logged).
    template <class T>
    static std::optional<std::filesystem::path> KeepCopyOfFile() {
        const auto attribute = TryGetAttribute<T>();
        if (!attribute) return std::nullopt;
        return KeepCopy(attribute->FileName);
    }

    // The data folder joined with `fileName`.
    static std::filesystem::path GetPath(std::string_view fileName);

    // The data folder: the one set here (tools and tests), else the current world's,
    // else the platform default.
    static void SetDataFolder(std::optional<std::filesystem::path> folder);
    static std::filesystem::path DataFolder();

    static std::unique_ptr<IEncryptor> GetEncryptor(EncryptionType type);

private:
    template <class T>
    static std::optional<SaveLoadDataAttribute> TryGetAttribute() {
        if constexpr (HasSaveLoadData<T>) {
            return SaveLoadDataAttribute(T::SaveLoadData);
        } else {
            engine::Log::Error("SaveLoadDataAttribute was not found!");
            return std::nullopt;
        }
    }

    static std::string_view WithoutTrailingSpace(std::string_view text);
    static std::string DecodeProblem(std::string_view stored);
    static bool WriteText(const SaveLoadDataAttribute& attribute, const std::string& json);
    // Damaged (with the reason in `problem`) when something that is not a readable file is there.
    static SaveLoadResult ReadFile(const SaveLoadDataAttribute& attribute, std::string& stored, std::string& problem);
    static void ReportDamaged(const SaveLoadDataAttribute& attribute, std::string_view reason);
    static void ReportNotes(const SaveLoadDataAttribute& attribute, const JsonReadNotes& notes);
    static std::optional<std::filesystem::path> SetAside(std::string_view fileName);
    static std::optional<std::filesystem::path> KeepCopy(std::string_view fileName);
};
