#pragma once
// What each start-up step does. A step belongs to the subsystem whose component it sets
// up; that subsystem fills its slot (usually from its Register...Types function):
//
//   LevelSequence::Defaults().Set(LevelStartupStep::GrinderSetup, [](Level& level) {
//       if (auto* grinder = level.Manager<Grinder>(level.grinder)) grinder->Setup();
//   });
//
// An empty slot is skipped: its component does not exist in this build. Each Level copies
// the defaults when it is made, so a test can change one level's steps alone.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/LevelStartupStep.h"

namespace Kestrova {

class Level;

class LevelSequence {
public:
    using Step = std::function<void(Level&)>;

    // The steps every new Level starts with.
    static LevelSequence& Defaults();

    void Set(LevelStartupStep step, Step action) { steps_[Index(step)] = std::move(action); }
    void Clear(LevelStartupStep step) { steps_[Index(step)] = nullptr; }
    bool Has(LevelStartupStep step) const { return static_cast<bool>(steps_[Index(step)]); }

    // Runs one step when it is present.
    void Run(LevelStartupStep step, Level& level) const {
        if (const Step& action = steps_[Index(step)]) action(level);
    }

    // The two save hooks that Level forwards to the shop controller.
    Step prepareSave;
    Step resetCacheSave;

    // Further save hooks of other subsystems, run after the two above in the order they were
    // first set; setting an owner's hooks again replaces them.
    void SetSaveHooks(const std::string& owner, Step prepare, Step reset) {
        for (SaveHooks& hooks : moreSaveHooks_) {
            if (hooks.owner != owner) continue;
            hooks.prepare = std::move(prepare);
            hooks.reset = std::move(reset);
            return;
        }
        moreSaveHooks_.push_back({owner, std::move(prepare), std::move(reset)});
    }
    void RunPrepareSave(Level& level) const {
        if (prepareSave) prepareSave(level);
        for (const SaveHooks& hooks : moreSaveHooks_)
            if (hooks.prepare) hooks.prepare(level);
    }
    void RunResetCacheSave(Level& level) const {
        if (resetCacheSave) resetCacheSave(level);
        for (const SaveHooks& hooks : moreSaveHooks_)
            if (hooks.reset) hooks.reset(level);
    }

private:
    struct SaveHooks {
        std::string owner;
        Step prepare;
        Step reset;
    };

    static int Index(LevelStartupStep step) { return static_cast<int>(step); }
    std::array<Step, kLevelStartupStepCount> steps_;
    std::vector<SaveHooks> moreSaveHooks_;
};

} // namespace Kestrova
