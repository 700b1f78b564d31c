#pragma once
// The staff's upgrades plus the hiring of workers: the worker template and the price of
// each hire in order (its length is the number of hires available).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/abstract/WorkerType.h"
#include "game/configs/ConfigChecks.h"
#include "game/configs/UpgradeConfig.h"

namespace Kestrova {

class WorkerUpgradeConfig : public UpgradeConfig {
public:
    Kestrova::WorkerType WorkerType = Kestrova::WorkerType::Unknown;
    std::shared_ptr<engine::Template> Prefab; // Worker template
    std::vector<int> PurchasesPriceData;

    void Fields(engine::Archive& a) override {
        UpgradeConfig::Fields(a);
        a("WorkerType", WorkerType);
        ReadOrLeaveOut(a, "Prefab", Prefab);
        a("PurchasesPriceData", PurchasesPriceData);
    }

protected:
    // Without a worker template nobody can be hired; the upgrades still work. The prices are
    // in hiring order, so a bad one ends the hires there.
    void CheckEntries(std::vector<std::string>& leftOut) override {
        UpgradeConfig::CheckEntries(leftOut);
        ConfigChecks::OptionalTemplate(leftOut, "Prefab", Prefab);
        ConfigChecks::ListPrefix(leftOut, "PurchasesPriceData", PurchasesPriceData,
                                 [](int price, std::size_t, ConfigChecks::Problems& why) { ConfigChecks::AtLeast(why, "", price, 0); });
    }
};

} // namespace Kestrova
