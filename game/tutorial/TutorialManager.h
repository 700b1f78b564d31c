#pragma once
// Runs the tutorial: the steps are the direct children of this object that are active on
// their own and carry a TutorialStepBase, in child order. Progress is PlayerDB::tutorialIndex,
// the index of the step a restart begins with; it reaches the next step's index as each step
// completes (reported to analytics with the step object's name) and never goes back, so a
// restart replays the current step from its beginning. A step may count itself done in the
// record before it completes (a bought department while it builds): the record then runs one
// ahead of the running step until that step completes. When the index passes the last step the tutorial is marked complete and this
// object is removed with every step under it.
//
// Switching a step object off in the content shifts the meaning of saved indices.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/tutorial/TutorialData.h"

namespace Kestrova {

struct PlayerDB;
class TutorialStepBase;

class TutorialManager : public engine::Component {
public:
    bool isActiveTutorial = true;
    TutorialData tutorialData;

    // The last start-up call: prepares every step and runs the current one.
    void Setup();

    const std::vector<engine::Ref<TutorialStepBase>>& Steps() const { return tutorialParts; }
    TutorialStepBase* CurrentStep() const { return currentTutorial.Get(); }

    void Fields(engine::Archive& a) override;

private:
    void CollectSteps();
    void CheckStepTargets();
    void RunCurrentStep();
    void NextTutorial();
    void CompleteTutorial();

    std::vector<engine::Ref<TutorialStepBase>> tutorialParts;
    // Steps whose targets were refused at start-up: they complete as soon as they are current.
    std::vector<bool> refused;
    engine::Ref<TutorialStepBase> currentTutorial;
    // The running step's index; the record's index is this or, for a step already counted as
    // done, one more.
    int currentIndex = 0;
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
