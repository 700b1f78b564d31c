/*
 * Compares the player's coin balance with a goal and keeps a hint text in step with it. Run either
 * completes on the spot or subscribes to the balance; from then on each change drives the
 * listener, which rewrites the hint and, once the goal is reached, drops the subscription and the
 * indicators and completes.
 */
#include "game/tutorial/steps/MoneyQuestTutorialStep.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/characters/Player.h"
#include "game/localdb/PlayerDB.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

bool MoneyQuestTutorialStep::IsValid() const {
    const PlayerDB* playerDB = TutorialService<PlayerDB>();
    return playerDB && playerDB->moneyAmount.Value() < targetMoneyAmount;
}

// Formats the text once with 0 coins as a trial: fmt::runtime defers format checks to the call, so
// a bad placeholder surfaces here as a format_error.
std::string MoneyQuestTutorialStep::CheckTargets() const {
    try {
        (void)HintFor(0);
    } catch (const fmt::format_error& e) {
        return "hintText '" + hintText + "' is not a coins format ({0} coins, {1} goal): " + e.what();
    }
    return {};
}

std::string MoneyQuestTutorialStep::HintFor(int moneyAmount) const {
    return fmt::format(fmt::runtime(hintText), moneyAmount, targetMoneyAmount);
}

void MoneyQuestTutorialStep::Run() {
    const TutorialStepBase* target = targetTutorialStep.Get();
    PlayerDB* playerDB = TutorialService<PlayerDB>();
    // IsValid is false without a PlayerDB, so playerDB is non-null below; a malformed hintText
    // ends the step here instead of throwing from HintFor later.
    if (!IsValid() || (target && !target->IsValid()) || !CheckTargets().empty()) {
        CompleteTutorialStep();
        return;
    }
    moneyChanged = playerDB->moneyAmount.OnValueChanged.SubscribeScoped(this, &MoneyQuestTutorialStep::MoneyAmountChangedListener);
    Player* player = TutorialService<Player>();
    if (player) RegisterTutorialTarget(player->GetTransform());
    SpawnHint(HintFor(playerDB->moneyAmount.Value()));
}

void MoneyQuestTutorialStep::MoneyAmountChangedListener(int currentMoneyAmount) {
    if (TutorialHint* hint = tutorialHint.Get()) hint->SetText(HintFor(currentMoneyAmount));
    // With a goal of 50, a change to 49 only refreshes the hint; 50 goes on to complete.
    if (currentMoneyAmount < targetMoneyAmount) return;
    moneyChanged.Reset();
    RemoveIndicators();
    CompleteTutorialStep();
}

void MoneyQuestTutorialStep::Fields(engine::Archive& a) {
    a("targetTutorialStep", targetTutorialStep);
    a("targetMoneyAmount", targetMoneyAmount, engine::AtLeast(0));
    a("hintText", hintText);
}

} // namespace Kestrova
