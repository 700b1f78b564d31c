#pragma once
// Saves a record to its file in the data folder and loads it back:
// record -> compact JSON (members in declaration order) -> encoder named by the record's
// SaveLoadDataAttribute -> one atomic write of the whole file. Loading runs backwards.
//
// A file that exists but cannot be decoded or parsed is reported as Damaged (with a logged
// error) and the record is left as it was; the caller decides what to do with the file
// (LocalDB keeps it aside with SetAsideDamagedFile).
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

class SaveLoadSystem {
public:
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

    template <class T>
    static SaveLoadResult LoadData(T& data) {
        const auto attribute = TryGetAttribute<T>();
        if (!attribute) return SaveLoadResult::NoAttribute;
        std::string text;
        const SaveLoadResult read = ReadText(*attribute, text);
        if (read != SaveLoadResult::Loaded) return read;
        T loaded{};
        try {
            ReadJsonText(text, loaded);
        } catch (const std::exception& error) {
            ReportDamaged(*attribute, error.what());
            return SaveLoadResult::Damaged;
        }
        data = std::move(loaded);
        return SaveLoadResult::Loaded;
    }

    // Renames the record's file to a name not in use yet ("<file>.damaged", then
    // "<file>.damaged-2", ...), so that the next save does not overwrite it. Returns the
    // new path, or nothing when the file could not be moved (an error is logged).
    template <class T>
    static std::optional<std::filesystem::path> SetAsideDamagedFile() {
        const auto attribute = TryGetAttribute<T>();
        if (!attribute) return std::nullopt;
        return SetAside(attribute->FileName);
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

    static bool WriteText(const SaveLoadDataAttribute& attribute, const std::string& json);
    static SaveLoadResult ReadText(const SaveLoadDataAttribute& attribute, std::string& text);
    static void ReportDamaged(const SaveLoadDataAttribute& attribute, std::string_view reason);
    static std::optional<std::filesystem::path> SetAside(std::string_view fileName);
};
