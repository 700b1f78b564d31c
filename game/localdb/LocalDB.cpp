/*
 * Loads the saved record at start, shares its player part through the registry and writes it back
 * later. InitData has to run first: SaveData returns at once until isInitialize_ is set, which
 * happens after the player record is published. Two flags carry the outcome of the load forward:
 * one suppresses the first-launch report, the other holds back the first write.
 */
#include "game/localdb/LocalDB.h"

#include "engine/core/Log.h"
#include "game/Level.h"
#include "game/core/Mediator.h"
#include "game/managers/AnalyticsManager.h"
#include "game/tools/saveload/SaveLoadSystem.h"

namespace Kestrova {

void LocalDB::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<LocalDB>(this);
}

void LocalDB::InitData() {
    if (TryLoadData()) {
        TryActualizeDbStruct();
    } else {
        InitDefaultData();
        if (!loadedDamagedFile_) {
            Mediator* mediator = Mediator::Instance();
            if (auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr) analytics->FirstLaunch();
        }
    }
    AddProjectDataToMediator();
    isInitialize_ = true;
}

bool LocalDB::TryLoadData() {
    JsonReadNotes notes;
    std::string damage;
    const SaveLoadResult result = SaveLoadSystem::LoadData(projectData, &notes, &damage);
    keepOriginalBeforeWrite_ = result == SaveLoadResult::Loaded && !notes.Empty();
    if (result == SaveLoadResult::Damaged) {
        loadedDamagedFile_ = true;
        const auto kept = SaveLoadSystem::SetAsideDamagedFile<ProjectData>();
        const std::string file = SaveLoadSystem::GetPath(ProjectData::SaveLoadData.FileName).string();
        engine::Log::Error("The save file {} is damaged ({}): {}, and the game starts on a new player record", file, damage,
                           kept ? "it was kept as " + kept->string() : std::string("it could not be kept aside"));
    }
    return result == SaveLoadResult::Loaded;
}

void LocalDB::TryActualizeDbStruct() {
    // A file can load and still hold no player record; one is made here because this pointer is
    // published next.
    if (!projectData.playerDB) projectData.playerDB = std::make_shared<PlayerDB>();
}

void LocalDB::InitDefaultData() { projectData.playerDB = std::make_shared<PlayerDB>(); }

void LocalDB::AddProjectDataToMediator() {
    // The registry shares ownership of the same object, so changes made through it are in
    // projectData at the next save without copying back.
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<PlayerDB>(projectData.playerDB);
}

void LocalDB::SaveImmediate() { SaveData(); }

void LocalDB::SaveData() {
    if (!isInitialize_) return;
    // A failed copy leaves the flag set, so the next save tries again; a successful one clears it
    // and later saves write directly.
    if (keepOriginalBeforeWrite_) {
        if (!SaveLoadSystem::KeepCopyOfFile<ProjectData>()) {
            engine::Log::Error("The save file was not written, so that the one loaded at start is not lost");
            return;
        }
        keepOriginalBeforeWrite_ = false;
    }
    SaveLoadSystem::TrySaveData(projectData);
}

void LocalDB::PrepareSave() {
    Mediator* mediator = Mediator::Instance();
    if (Level* level = mediator ? mediator->Get<Level>() : nullptr) level->PrepareSave();
}

void LocalDB::OnApplicationPause(bool paused) {
    Mediator* mediator = Mediator::Instance();
    Level* level = mediator ? mediator->Get<Level>() : nullptr;
    if (paused) {
        // Must come before SaveData, or the coins booked here would be absent from the file
        // written now.
        if (level) level->PrepareSave();
        SaveData();
    } else if (level) {
        level->ResetCacheSave();
    }
}

} // namespace Kestrova
