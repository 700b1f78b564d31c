/*
 * Fills a price board with one row for each resource type the current mine yields or the zone
 * holds. Setup builds the rows, then subscribes to the zone and the mines controller, whose events
 * add or drop rows. Changes to the rows end in Refresh, which sorts them by price and copies them
 * into the views. The mine's types act as defaults: they keep their row even when the zone holds
 * none.
 */
#include "game/mining/shop/PriceTable.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteTable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/mines/MinesController.h"
#include "game/productions/ResourcesZone.h"
#include "game/ui/controls/PriceView.h"

namespace Kestrova {

void PriceTable::Fields(engine::Archive& a) {
    a("resourcesZone", resourcesZone);
    a("iconSheet", iconSheet);
}

// Call it before Setup, which reads this zone and subscribes to it; a zone set later would not be
// listened to.
void PriceTable::SetResourcesZone(ResourcesZone& zone) { resourcesZone = &zone; }

void PriceTable::Setup(SalesResourcesType salesType) {
    Mediator* mediator = Mediator::Instance();
    resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    minesController = mediator ? mediator->Get<MinesController>() : nullptr;
    salesResourcesType = salesType;
    AddIconSprites();
    CollectPriceViews();
    if (!resourcesZone || !resourcesManager) {
        engine::Log::Error("PriceTable {}: {} is missing; the board stays empty", GetGameObject().Name(),
                           resourcesZone ? "the resources manager" : "resourcesZone");
        Refresh();
        return;
    }
    // Runs before the zone's own types are added, so that a type the mine also yields already has
    // its row and is skipped below.
    UpdateDefaultResourcesAmount();
    for (const auto& [type, amount] : resourcesZone->ContainResourcesAmountByTypes())
        if (!IsDefault(type)) AddRow(type);
    Refresh();
    auto& held = resourcesZone->ContainResourcesAmountByTypes();
    // Subscribed only after the first fill, so the handlers find complete rows and a valid zone
    // and resources manager.
    addedSubscription = held.OnItemAdded.SubscribeScoped(this, &PriceTable::AddResourceToStorageListener);
    deletedSubscription = held.OnItemDeleted.SubscribeScoped(this, &PriceTable::RemoveResourceFromStorageListener);
    if (minesController)
        mineChangedSubscription = minesController->OnMineChanged.SubscribeScoped(this, &PriceTable::UpdateDefaultResourcesAmount);
}

// The views of the board's active objects, the board included, in hierarchy order.
void PriceTable::CollectPriceViews() {
    priceViews.clear();
    for (PriceView* view : GetComponentsInChildren<PriceView>()) priceViews.emplace_back(*view);
}

void PriceTable::AddIconSprites() {
    if (iconSheet) engine::UiSystem::Of(GetGameObject().GetWorld()).Sprites().Add(*iconSheet);
}

void PriceTable::UpdateDefaultResourcesAmount() {
    // Uses the old default list, so it has to come before the clear. If the old mine gave A and B,
    // the zone holds B and the new mine gives C, then A goes, B stays and C is added.
    std::erase_if(currentResourcesPriceData,
                  [this](const ResourcePriceData& row) { return IsDefault(row.resourceType) && !ZoneHolds(row.resourceType); });
    defaultMiningResourceTypes.clear();
    const ResourceRaceType family = resourcesZone->GetResourceRaceType();
    if (minesController)
        for (const ResourceType type : minesController->CurrentMinedResourcesTypes())
            if (resourcesManager->IsConsistentResource(type, family)) defaultMiningResourceTypes.push_back(type);
    // A type the zone already held may become a default now; the check keeps it from getting a
    // second row.
    for (const ResourceType type : defaultMiningResourceTypes)
        if (!HasRow(type)) AddRow(type);
    Refresh();
}

void PriceTable::AddResourceToStorageListener(ResourceType type) {
    // A default type has its row from the moment the mine was built.
    if (!IsDefault(type)) AddRow(type);
    Refresh();
}

void PriceTable::RemoveResourceFromStorageListener(ResourceType type) {
    const auto row = std::find_if(currentResourcesPriceData.begin(), currentResourcesPriceData.end(),
                                  [type](const ResourcePriceData& r) { return r.resourceType == type; });
    // A default type keeps its row and price when the last of it leaves the zone.
    if (row != currentResourcesPriceData.end() && !IsDefault(type)) currentResourcesPriceData.erase(row);
    Refresh();
}

void PriceTable::Refresh() {
    // A stable sort keeps rows of equal price in their present order, so they do not swap places
    // between refreshes.
    std::stable_sort(currentResourcesPriceData.begin(), currentResourcesPriceData.end(),
                     [](const ResourcePriceData& a, const ResourcePriceData& b) { return a.price < b.price; });
    const ResourceGradeType grade = resourcesZone ? resourcesZone->GetResourceGradeType() : ResourceGradeType::Unknown;
    for (std::size_t i = 0; i < priceViews.size(); ++i) {
        PriceView* view = priceViews[i].Get();
        if (!view) continue;
        // Rows beyond the number of views are not shown: with five rows and four views the dearest
        // one is left out. Spare views are hidden.
        const bool shown = i < currentResourcesPriceData.size();
        if (shown) {
            const ResourcePriceData& row = currentResourcesPriceData[i];
            view->Setup(resourcesManager ? resourcesManager->GetResourceIconByType(row.resourceType, grade) : std::string(), row.price);
        }
        view->GetGameObject().SetActive(shown);
    }
}

// The price is read once, here, and kept in the row. Needs the resources manager, and the caller
// must call Refresh afterwards for the row to be sorted and shown.
void PriceTable::AddRow(ResourceType type) {
    currentResourcesPriceData.push_back({type, resourcesManager->GetResourcePrice(type, salesResourcesType)});
}

bool PriceTable::IsDefault(ResourceType type) const {
    return std::find(defaultMiningResourceTypes.begin(), defaultMiningResourceTypes.end(), type) != defaultMiningResourceTypes.end();
}

bool PriceTable::ZoneHolds(ResourceType type) const { return resourcesZone->ContainResourcesAmountByTypes().ContainsKey(type); }

bool PriceTable::HasRow(ResourceType type) const {
    return std::any_of(currentResourcesPriceData.begin(), currentResourcesPriceData.end(),
                       [type](const ResourcePriceData& r) { return r.resourceType == type; });
}

} // namespace Kestrova
