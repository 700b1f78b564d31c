#include <string>

#include "FuzzTargets.h"
#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/localdb/LocalDB.h"
#include "game/localdb/ProjectData.h"
#include "game/tools/json/JsonCodec.h"
#include "game/tools/saveload/SaveLoadSystem.h"

namespace kestrova_fuzz {
namespace {

using Kestrova::ProjectData;

std::filesystem::path SaveFile() { return SaveLoadSystem::GetPath(ProjectData::SaveLoadData.FileName); }

// Starts the record holder on the data folder as the game does and returns the record it
// ends up with, as the JSON text it would save.
std::string LoadRecordText() {
    engine::World world;
    auto& localDB = world.GetScene().CreateObject("LocalDB").AddComponent<Kestrova::LocalDB>();
    localDB.InitData();
    FuzzCheck(localDB.Data().playerDB != nullptr, "the record holder started without a player record");
    return ToJsonText(localDB.Data());
}

void WriteSaveText(const std::string& json) {
    const std::string stored = SaveLoadSystem::GetEncryptor(ProjectData::SaveLoadData.EncryptionType)->Encode(json);
    WriteBytes(SaveFile(), reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size());
}

} // namespace

int FuzzSaveFile(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder("save");
    ClearFolder(folder.Path());
    SaveLoadSystem::SetDataFolder(folder.Path());
    WriteBytes(SaveFile(), data, size);
    const std::string loaded = LoadRecordText();

    // Whatever the game starts with, it must read back as it wrote it at the next pause.
    ClearFolder(folder.Path());
    WriteSaveText(loaded);
    FuzzCheck(LoadRecordText() == loaded, "a saved record did not load back the same");

    ClearFolder(folder.Path());
    SaveLoadSystem::SetDataFolder(std::nullopt);
    return 0;
}

} // namespace kestrova_fuzz
