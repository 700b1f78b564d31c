#pragma once
// Runs the tutorial: the steps are the direct children of this object that are active on
// their own and carry a TutorialStepBase, in child order. Progress is PlayerDB::tutorialIndex,
// the index of the current step; it rises by one as each step completes (and is reported
// to analytics with the step object's name), so a restart replays the current step from its
// beginning. When the index passes the last step the tutorial is marked complete and this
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
    PlayerDB* playerDB = nullptr;
};

} // namespace Kestrova
