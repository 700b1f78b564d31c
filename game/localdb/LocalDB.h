#pragma once
// Owns the saved root record for the whole run: loads it (or makes a default one) during
// start-up, publishes the player record in the registry, and writes it on pause and when
// asked for an immediate save.
//
// A save file that cannot be read is kept aside under a new name (so the next save cannot
// overwrite it), an error is logged and the game starts on a default record; that is not
// reported as a first launch, since the player has played before. A file that loads but had
// members this game does not know, or lacked some (an older or newer game wrote it), is
// copied aside ("<file>.original") before the first write replaces it; until that copy is
// made nothing is written.
#include "engine/core/Component.h"
#include "game/localdb/ProjectData.h"

namespace Kestrova {

class LocalDB : public engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Step 3 of the start-up sequence; runs once.
    void InitData();
    // Writes the record now (without the trucks' pending coins; see PrepareSave).
    void SaveImmediate();
    // Lets the trading trucks book their unpaid coins before a write (through Level).
    void PrepareSave();

    bool IsInitialize() const { return isInitialize_; }
    const ProjectData& Data() const { return projectData; }

private:
    bool TryLoadData();
    void TryActualizeDbStruct();
    void InitDefaultData();
    void AddProjectDataToMediator();
    void SaveData();

    ProjectData projectData;
    bool isInitialize_ = false;
    bool loadedDamagedFile_ = false;
    bool keepOriginalBeforeWrite_ = false;
};

} // namespace Kestrova
