#pragma once
// A card for one upgradable parameter of its configuration. The label's authored text is a
// pattern: {0} the current value, {1} the next ("Speed {0} > {1}"); at the last level the
// label shows the current value alone and the button MAX. A card that depends on a staff
// purchase card stays hidden until the first mover is hired.
#include <string>

#include "engine/core/Object.h"
#include "game/abstract/UpgradeType.h"
#include "game/ui/cards/UpgradeCardNew.h"

namespace engine {
class Text;
}

namespace Kestrova {

class StaffPurchaseCardNew;
class UpgradesManager;

class UpgradeParamCardNew : public UpgradeCardNew {
public:
    UpgradeType upgradeType = UpgradeType::Unknown;
    engine::Ref<engine::Text> upgradeParamText;
    engine::Ref<StaffPurchaseCardNew> dependencePurchaseCard;

    void Setup() override;
    void RefreshUpgradeData() override;
    void UpgradeRequest() override;

    const std::string& UpgradeId() const { return upgradeId; }
    void Fields(engine::Archive& a) override;

    // A value as the label writes it: one decimal below 100 when it has a fraction, else
    // whole ("1.5", "2", "150", ".5").
    static std::string FormatValue(float value);
    // `pattern` with {0} and {1} replaced.
    static std::string FormatLabel(const std::string& pattern, const std::string& current, const std::string& next);

private:
    std::string upgradeParamOriginText;
    std::string upgradeId;
    UpgradesManager* upgradesManager = nullptr;
};

} // namespace Kestrova
