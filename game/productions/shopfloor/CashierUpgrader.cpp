/*
 * Sells a cashier's speed levels one after another through a single purchase zone. Set-up
 * registers with the upgrade registry, takes the stored level as the index of the next offer and
 * waits for a cashier. Each purchase stores its level, moves the index on and sets up the zone
 * again with the next price. All levels share one saved purchase record, so index, purchase data
 * and record must move together.
 */
#include "game/productions/shopfloor/CashierUpgrader.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/characters/workers/Cashier.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/CashierUpgradeConfig.h"
#include "game/upgrades/UpgradesManager.h"

namespace Kestrova {

namespace {
PlayerDB* Record() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<PlayerDB>() : nullptr;
}
} // namespace

void CashierUpgrader::Setup() {
    Mediator* mediator = Mediator::Instance();
    upgradesManager = mediator ? mediator->Get<UpgradesManager>() : nullptr;
    if (!cashbox || !upgradeConfig || !upgradesManager) {
        engine::Log::Error("CashierUpgrader {}: needs a cashbox, an upgradeConfig and the upgrade registry; no speed is offered",
                           GetGameObject().Name());
        GetGameObject().SetActive(false);
        return;
    }
    upgradesManager->RegistrationUpgradeEntity(upgradeConfig, *this);
    upgradeId = UpgradesManager::GetUpgradeId(*upgradeConfig, UpgradeType::Speed);
    // The stored level doubles as an index: with level 2 stored, upgradesPurchaseData[2], the
    // third entry, is offered next.
    currentUpgradeIndex = upgradesManager->GetCurrentUpgradeLevel(upgradeId);
    for (const UpgradeParamData& param : upgradeConfig->UpgradeParamsData)
        if (param.UpgradeType == UpgradeType::Speed && param.UpgradesAmount < OffersAmount())
            engine::Log::Error("CashierUpgrader {}: offers {} levels but {} has only {}; the levels beyond are not stored",
                               GetGameObject().Name(), OffersAmount(), upgradeId, param.UpgradesAmount);
    ShowWhenReady(cashbox->Cashier() != nullptr, cashbox->OnCashierAttached);
}

void CashierUpgrader::ShowOffer() {
    // The zone comes first because it may store levels already paid for; the speed read afterwards
    // then includes them.
    InitNextUpgradeZone();
    UpdateUpgradeValues();
}

void CashierUpgrader::InitNextUpgradeZone() {
    if (!GetPurchaseZone()) {
        engine::Log::Error("CashierUpgrader {}: no purchase zone; its levels cannot be offered", GetGameObject().Name());
        return;
    }
    while (currentUpgradeIndex < OffersAmount() && IsOfferedLevelPaid()) CompleteLevel();
    if (currentUpgradeIndex < 0 || currentUpgradeIndex >= OffersAmount()) return;
    SetPurchaseData(upgradesPurchaseData[static_cast<std::size_t>(currentUpgradeIndex)]);
    SetupPurchaseState();
}

// No saved record means nothing was paid yet, so the level is still on offer, whatever its price.
bool CashierUpgrader::IsOfferedLevelPaid() const {
    const PlayerDB* playerDB = Record();
    const PurchaseData* saved = playerDB ? playerDB->purchaseData.Find(GetId()) : nullptr;
    return saved && saved->remainingPrice <= 0;
}

// Must run while currentUpgradeIndex is on the level just paid. With three offers and index 1, it
// stores the level, moves to index 2 and takes over that entry's price; from index 2 it stops at 3
// and leaves the record as it is.
void CashierUpgrader::CompleteLevel() {
    upgradesManager->ImmediateUpgrade(upgradeId, false, false);
    ++currentUpgradeIndex;
    if (currentUpgradeIndex >= OffersAmount()) return;
    const Kestrova::PurchasableData& next = upgradesPurchaseData[static_cast<std::size_t>(currentUpgradeIndex)];
    SetPurchaseData(next);
    // The id is the same for every level, so the old record with nothing remaining would make the
    // next level count as paid.
    if (PlayerDB* playerDB = Record()) playerDB->purchaseData[GetId()] = PurchaseData{next.purchasePrice, next.purchasePrice};
}

void CashierUpgrader::UpdateUpgradeValues() {
    Cashier* cashier = cashbox ? cashbox->Cashier() : nullptr;
    if (!cashier || !upgradesManager || !upgradeConfig) return;
    cashier->UpdateServiceSpeedValue(upgradesManager->GetCurrentUpgradeValue(*upgradeConfig, UpgradeType::Speed));
}

// The purchase zone saves the record after this, with the stored level and the next price.
engine::Task<> CashierUpgrader::ActivateLogic() {
    CompleteLevel();
    InitNextUpgradeZone();
    co_return;
}

// Reached only when the offered level's record is already paid (a free level): it counts as bought.
void CashierUpgrader::ActivateImmediateLogic() {
    CompleteLevel();
    InitNextUpgradeZone();
}

void CashierUpgrader::Fields(engine::Archive& a) {
    CashboxOffer::Fields(a);
    a("upgradesPurchaseData", upgradesPurchaseData);
    a("upgradeConfig", upgradeConfig);
}

} // namespace Kestrova
