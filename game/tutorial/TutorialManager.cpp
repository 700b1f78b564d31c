/*
 * Drives the tutorial as a chain of steps, one at a time. Setup collects the steps, checks their
 * targets, prepares them and starts the one at the saved index. A step's completion event leads to
 * NextTutorial, which advances the index and the player record and calls RunCurrentStep again,
 * until the index passes the end. The refused list runs parallel to tutorialParts, so both must be
 * filled from the same collection.
 */
#include "game/tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

void TutorialManager::Setup() {
    if (!isActiveTutorial) return;
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    if (!playerDB) {
        engine::Log::Error("TutorialManager: no player record, the tutorial does not run");
        return;
    }
    CollectSteps();
    const int index = playerDB->tutorialIndex;
    currentIndex = index;
    if (index >= static_cast<int>(tutorialParts.size())) {
        CompleteTutorial();
        return;
    }
    CheckStepTargets();
    for (int i = 0; i < static_cast<int>(tutorialParts.size()); ++i) {
        // With a saved index of 2 and four steps, steps 0 and 1 are prepared as complete, 2 and 3
        // as still to do.
        tutorialParts[i]->SetupData(tutorialData);
        // A refused step will not run, so it holds nothing back.
        if (!refused[i]) tutorialParts[i]->Prepare(i < index);
    }
    RunCurrentStep();
}

void TutorialManager::CollectSteps() {
    tutorialParts.clear();
    for (engine::Transform* child : GetTransform().Children()) {
        if (!child->GetGameObject().ActiveSelf()) continue;
        if (auto* step = child->GetGameObject().GetComponent<TutorialStepBase>()) tutorialParts.emplace_back(step);
    }
}

void TutorialManager::CheckStepTargets() {
    refused.assign(tutorialParts.size(), false);
    for (std::size_t i = 0; i < tutorialParts.size(); ++i) {
        // Targets are resolved first because CheckTargets tests the references found here.
        tutorialParts[i]->ResolveTargets();
        const std::string problem = tutorialParts[i]->CheckTargets();
        if (problem.empty()) continue;
        refused[i] = true;
        engine::Log::Error("Tutorial step {} ({}): {}; the step is skipped", tutorialParts[i]->GetGameObject().Name(),
                           tutorialParts[i]->TypeName(), problem);
    }
}

void TutorialManager::RunCurrentStep() {
    if (TutorialStepBase* previous = currentTutorial.Get()) previous->OnTutorialStepComplete.Unsubscribe(this, &TutorialManager::NextTutorial);
    currentTutorial.Reset();
    const int index = currentIndex;
    if (index >= static_cast<int>(tutorialParts.size())) {
        CompleteTutorial();
        return;
    }
    TutorialStepBase* step = tutorialParts[index].Get();
    currentTutorial = step;
    if (!step) {
        engine::Log::Error("TutorialManager: step {} was destroyed; it is skipped", index);
        NextTutorial();
        return;
    }
    // Subscribed before Run, since a step with nothing left to do can complete inside Run.
    step->OnTutorialStepComplete.Subscribe(this, &TutorialManager::NextTutorial);
    if (refused[index]) {
        NextTutorial();
        return;
    }
    step->Run();
}

void TutorialManager::NextTutorial() {
    ++currentIndex;
    // The maximum keeps a record that is already ahead: if step 3 has stored 4, moving on to 4
    // leaves it at 4.
    playerDB->tutorialIndex = std::max(playerDB->tutorialIndex, currentIndex);
    Mediator* mediator = Mediator::Instance();
    if (auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr) {
        TutorialStepBase* step = currentTutorial.Get();
        // The index was already raised, so the first step is reported as 1, while the name is
        // still that of the finished step.
        analytics->TutorialStepComplete(currentIndex, step ? step->GetGameObject().Name() : std::string());
    }
    RunCurrentStep();
}

void TutorialManager::CompleteTutorial() {
    playerDB->isTutorialComplete = true;
    GetScene().Destroy(GetGameObject());
}

void TutorialManager::Fields(engine::Archive& a) {
    a("isActiveTutorial", isActiveTutorial);
    a("tutorialData", tutorialData);
}

} // namespace Kestrova
