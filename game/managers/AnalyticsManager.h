#pragma once
// Reports the game's progress events to the analytics service. Each event is a name and
// ordered pairs, sent as the payload text built by ConvertToJsonValue:
//   {"key":"value", "key2":"value2", }
// (quotes around both, a comma and a blank after every pair, no escaping).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/tools/EnumNames.h"

namespace Kestrova {

class AnalyticsManager : public engine::Component {
public:
    // Pairs in insertion order; values in their plain text form.
    class EventParams {
    public:
        EventParams& Add(std::string key, std::string value) {
            pairs_.emplace_back(std::move(key), std::move(value));
            return *this;
        }
        EventParams& Add(std::string key, const char* value) { return Add(std::move(key), std::string(value)); }
        EventParams& Add(std::string key, int value) { return Add(std::move(key), std::to_string(value)); }
        template <NamedEnum E>
        EventParams& Add(std::string key, E value) {
            return Add(std::move(key), EnumToString(value));
        }
        const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs_; }

    private:
        std::vector<std::pair<std::string, std::string>> pairs_;
    };

    void Awake() override;

    void FirstLaunch();
    void TutorialStepComplete(int stepIndex, const std::string& stepName);
    void MineUnlocked(int mineIndex);
    void MineLevelComplete(int mineIndex, int completedMineLevelIndex, int totalMineLevel);
    void PurchaseZone(const std::string& purchasableName, int mineLevelTotal);
    void PlayerUpgrade(const std::string& upgradeTypeName, int upgradeLevel);
    void StaffUpgrade(const std::string& upgradeTypeName, int upgradeLevel);
    // Sent for the 1st, 6th, 11th, ... serviced truck only.
    void ServiceOrder(SalesResourcesType resourceType, int totalAmount);

    static std::string ConvertToJsonValue(const EventParams& eventParams);

private:
    void LogEvent(std::string_view eventName, const EventParams& eventParams);
};

} // namespace Kestrova
