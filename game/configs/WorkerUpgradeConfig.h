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
        a("Prefab", Prefab);
        a("PurchasesPriceData", PurchasesPriceData);
    }
    void Validate(std::vector<std::string>& problems) const override {
        UpgradeConfig::Validate(problems);
        ConfigChecks::Template(problems, "Prefab", Prefab);
        for (std::size_t i = 0; i < PurchasesPriceData.size(); ++i)
            ConfigChecks::AtLeast(problems, "PurchasesPriceData[" + std::to_string(i) + "]", PurchasesPriceData[i], 0);
    }
};

} // namespace Kestrova
