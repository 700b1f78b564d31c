/*
 * Turns calls about game progress into named events and hands each to the analytics service as one
 * text. The event methods build their EventParams in place and pass them to LogEvent, which
 * converts them with ConvertToJsonValue and reports the result. No state is kept between calls, so
 * calling twice reports twice; except for the filter in ServiceOrder, the caller decides when an
 * event is due.
 */
#include "game/managers/AnalyticsManager.h"

#include "game/core/Mediator.h"
#include "game/services/AnalyticsService.h"

namespace Kestrova {

namespace {
// Puts two values into one field, so that a combination can be read as a single value: mine 2 and
// level 3 give "2_3".
std::string Joined(const std::string& a, const std::string& b) { return a + "_" + b; }
} // namespace

void AnalyticsManager::Awake() {
    // Without a Mediator the component is just not registered; its methods do not depend on it.
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<AnalyticsManager>(this);
}

void AnalyticsManager::FirstLaunch() { LogEvent("first_launch", EventParams().Add("value", "first_launch")); }

void AnalyticsManager::TutorialStepComplete(int stepIndex, const std::string& stepName) {
    // The same event name as a mine unlock; the keys tell them apart.
    LogEvent("mine_unlocked", EventParams().Add("step_id", stepIndex).Add("step_name", stepName));
}

void AnalyticsManager::MineUnlocked(int mineIndex) { LogEvent("mine_unlocked", EventParams().Add("mine_id", mineIndex)); }

void AnalyticsManager::MineLevelComplete(int mineIndex, int completedMineLevelIndex, int totalMineLevel) {
    // The total is sent only under its own key. Mine 1, level 4, total 9 gives a full_data of
    // "1_4".
    LogEvent("mine_level_complete", EventParams()
                                        .Add("mine_id", mineIndex)
                                        .Add("mine_level", completedMineLevelIndex)
                                        .Add("mine_level_total", totalMineLevel)
                                        .Add("full_data", Joined(std::to_string(mineIndex), std::to_string(completedMineLevelIndex))));
}

void AnalyticsManager::PurchaseZone(const std::string& purchasableName, int mineLevelTotal) {
    LogEvent("purchase_zone", EventParams()
                                  .Add("title", purchasableName)
                                  .Add("title_at_mine_level", Joined(purchasableName, std::to_string(mineLevelTotal))));
}

void AnalyticsManager::PlayerUpgrade(const std::string& upgradeTypeName, int upgradeLevel) {
    LogEvent("player_upgrade", EventParams()
                                   .Add("upgrade_title", upgradeTypeName)
                                   .Add("level", upgradeLevel)
                                   .Add("full_data", Joined(upgradeTypeName, std::to_string(upgradeLevel))));
}

void AnalyticsManager::StaffUpgrade(const std::string& upgradeTypeName, int upgradeLevel) {
    LogEvent("staff_upgrade", EventParams()
                                  .Add("upgrade_title", upgradeTypeName)
                                  .Add("level", upgradeLevel)
                                  .Add("full_data", Joined(upgradeTypeName, std::to_string(upgradeLevel))));
}

void AnalyticsManager::ServiceOrder(SalesResourcesType resourceType, int totalAmount) {
    // Lets every fifth amount through, starting at 1: for 6, (6 - 1) % 5 is 0 and the event is
    // sent; for 7 the remainder is 1 and it is not. The first test is needed for negative amounts,
    // because -4 would give -5 % 5, which is 0 too.
    if (totalAmount < 1 || (totalAmount - 1) % 5 != 0) return;
    const std::string typeName = EnumToString(resourceType);
    LogEvent("orders_complete", EventParams()
                                    .Add("order_type", typeName)
                                    .Add("orders_amount", totalAmount)
                                    .Add("orders_total", Joined(typeName, std::to_string(totalAmount))));
}

std::string AnalyticsManager::ConvertToJsonValue(const EventParams& eventParams) {
    std::string text = "{";
    // Pairs come out in the order they were added. Numbers are quoted as well, since Add has
    // already turned them into text. Without pairs the result is "{}".
    for (const auto& [key, value] : eventParams.Pairs()) text.append("\"").append(key).append("\":\"").append(value).append("\", ");
    text += "}";
    return text;
}

void AnalyticsManager::LogEvent(std::string_view eventName, const EventParams& eventParams) {
    AnalyticsService::Instance().ReportEvent(eventName, ConvertToJsonValue(eventParams));
}

} // namespace Kestrova
