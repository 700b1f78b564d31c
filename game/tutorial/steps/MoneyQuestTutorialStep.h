#pragma once
// Asks the player to earn coins up to an amount, with a hint that counts them: hintText
// takes {0} for the player's coins and {1} for the goal ("Coins {0}/{1}"). The player is
// the navigation button's target from then on. The step completes on the coin change that
// reaches the goal; with the goal already reached, or when the step the coins are meant
// for has nothing left to do, there is nothing to do.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class MoneyQuestTutorialStep : public TutorialStepBase {
public:
    // The step the coins are for; none: no such condition.
    engine::Ref<TutorialStepBase> targetTutorialStep;
    int targetMoneyAmount = 0;
    std::string hintText;

    bool IsValid() const override;
    void Prepare(bool) override {}
    void Run() override;
    std::string CheckTargets() const override;

    // The hint's text for an amount of coins.
    std::string HintFor(int moneyAmount) const;

    void Fields(engine::Archive& a) override;

private:
    void MoneyAmountChangedListener(int currentMoneyAmount);

    engine::Subscription moneyChanged;
};

} // namespace Kestrova
