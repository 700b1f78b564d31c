/*
 * Keeps a pile of coins in step with a saved list of entries. Coins up to the visible limit are
 * real objects in containResources, and those beyond it are only a number in
 * notVisibleResourcesAmount. Both kinds have one saved entry each, while a coin that carries a
 * payment remainder can stand for more or fewer, which extraSavedEntries records. Setup must run
 * first: it finds the record and the coin source the other methods rely on.
 */
#include "game/productions/MoneyResourcesZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Money.h"

namespace Kestrova {

void MoneyResourcesZone::Setup(const std::string& zoneId) {
    id = zoneId;
    Mediator* mediator = Mediator::Instance();
    playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    // Creates an empty list for a new id, so that SavedList finds one to write to.
    if (playerDB && !playerDB->zonesResourcesData.ContainsKey(id)) playerDB->zonesResourcesData.Add(id, {});
    resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    resourcesGridPattern = PrewarmGridPattern(resourcesGridPattern.Data());

    // Whatever type an entry names, it comes back as an ordinary coin; the list stays as it is.
    if (const std::vector<ResourceType>* saved = SavedList()) {
        const std::size_t entries = saved->size();
        for (std::size_t i = 0; i < entries; ++i) {
            // With 120 saved entries and a limit of 100, 100 coins are placed and 20 are only
            // counted.
            if (GetShownAmount() >= maxVisibleResourcesAmount) {
                ++notVisibleResourcesAmount;
                continue;
            }
            if (Resource* coin = PlaceNewCoin(GetShownAmount())) containResources.push_back(coin);
        }
    }
    interactZoneViewDefaultScale = zoneView ? zoneView->GetTransform().LocalScale() : engine::Vec3(1.f);
}

// Only fetches and places the coin. The caller must add it to containResources and the saved list
// where that is wanted.
Resource* MoneyResourcesZone::PlaceNewCoin(int cell) {
    Resource* coin = resourcesManager ? resourcesManager->GetResource(ResourceType::Money, ResourceGradeType::Default) : nullptr;
    if (!coin) return nullptr;
    engine::Transform& transform = coin->GetTransform();
    transform.SetParent(GetResourceReceiveRootPoint(), true);
    transform.SetLocalPosition(resourcesGridPattern.GetPosition(cell));
    transform.SetLocalRotation(resourcesGridPattern.GetRotation(cell));
    return coin;
}

void MoneyResourcesZone::AddResource(Resource& coin) {
    if (GetShownAmount() < maxVisibleResourcesAmount) {
        containResources.push_back(&coin);
    } else {
        // A coin beyond the limit goes back to the manager, so callers should not use it after
        // AddResource. It still gets its saved entry below.
        if (resourcesManager) resourcesManager->ReturnResource(coin);
        ++notVisibleResourcesAmount;
    }
    if (std::vector<ResourceType>* saved = SavedList()) saved->push_back(ResourceType::Money);
}

engine::Transform* MoneyResourcesZone::GetResourceReceiveRootPoint() {
    engine::Transform* root = resourcesGridPattern.GetRootPoint();
    return root ? root : &GetTransform();
}

engine::Vec3 MoneyResourcesZone::GetResourceReceivePosition(Resource& /*coin*/) {
    return resourcesGridPattern.GetPosition(GetShownAmount());
}

engine::Quat MoneyResourcesZone::GetResourceReceiveRotation(Resource& /*coin*/) {
    return resourcesGridPattern.GetRotation(GetShownAmount());
}

void MoneyResourcesZone::PlaceAtNextLanding(Resource& coin) {
    engine::Transform& transform = coin.GetTransform();
    transform.SetParent(GetResourceReceiveRootPoint(), false);
    transform.SetLocalPosition(GetResourceReceivePosition(coin));
    transform.SetLocalRotation(GetResourceReceiveRotation(coin));
}

void MoneyResourcesZone::LayNewCoins(int count) {
    for (int i = 0; i < count; ++i) {
        Resource* coin = resourcesManager ? resourcesManager->GetResource(ResourceType::Money, ResourceGradeType::Default) : nullptr;
        if (!coin) return;
        PlaceAtNextLanding(*coin);
        AddResource(*coin);
    }
}

Resource* MoneyResourcesZone::GetResource() {
    Resource* coin = nullptr;
    // Hidden coins leave first, so the visible pile shrinks only once they are used up: 100 shown
    // and 20 hidden still shows 100 after 20 takes. A hidden coin has no object, so one is made at
    // a random cell of the pile.
    if (notVisibleResourcesAmount > 0) {
        coin = PlaceNewCoin(GetWorld().GetRandom().Range(0, maxVisibleResourcesAmount));
        if (!coin) return nullptr;
        --notVisibleResourcesAmount;
    } else if (!containResources.empty()) {
        coin = containResources.back();
        containResources.pop_back();
    } else {
        return nullptr;
    }
    // The entries are counted before the extra record is erased; the other way round, a carrier
    // would count as 1 and leave its other entries behind. The erase matters because the map is
    // keyed by address and a pooled coin can come back later as an ordinary one.
    RemoveSavedEntries(SavedEntriesOf(*coin));
    extraSavedEntries.erase(coin);
    OnSentResource.Invoke();
    return coin;
}

// Sees visible coins only; hidden ones have no object to return.
Money* MoneyResourcesZone::GetLastResource() const {
    return containResources.empty() ? nullptr : dynamic_cast<Money*>(containResources.back());
}

// Changes the coin's value alone and adds no saved entries, unlike CarryPaymentRemainder.
bool MoneyResourcesZone::RaiseLastResourceValue(int extraValue) {
    Money* coin = GetLastResource();
    if (!coin) return false;
    coin->SetValue(coin->CurrentValue() + extraValue);
    return true;
}

void MoneyResourcesZone::CarryPaymentRemainder(int value, int coinValue) {
    if (value <= 0) return;
    // Only whole coins are saved: 507 with coins of 10 adds 50 entries, and the odd 7 exists only
    // in the carrier's value.
    const int entries = coinValue > 0 ? value / coinValue : 0;
    Money* carrier = GetLastResource();
    if (carrier) {
        carrier->SetValue(carrier->CurrentValue() + value);
        extraSavedEntries[carrier] += entries;
    } else {
        // An emptied pile gets a coin of its own for the remainder, worth only the remainder.
        carrier = dynamic_cast<Money*>(PlaceNewCoin(GetShownAmount()));
        if (!carrier) {
            engine::Log::Error("MoneyResourcesZone {}: no coin for a payment remainder of {}", id, value);
            return;
        }
        carrier->SetValue(value);
        containResources.push_back(carrier);
        // One less, because SavedEntriesOf adds 1 for the coin itself. A remainder of 34 with
        // coins of 10 has 3 entries and stores 2. A remainder of 7 has 0 entries and stores -1, so
        // taking that coin removes nothing from the list.
        extraSavedEntries[carrier] = entries - 1;
    }
    AddSavedEntries(entries);
}

int MoneyResourcesZone::SavedEntriesOf(const Resource& coin) const {
    const auto it = extraSavedEntries.find(&coin);
    return it == extraSavedEntries.end() ? 1 : 1 + it->second;
}

void MoneyResourcesZone::AddSavedEntries(int count) {
    for (int i = 0; i < count; ++i) ForceAddResource(ResourceType::Money);
}

void MoneyResourcesZone::RemoveSavedEntries(int count) {
    for (int i = 0; i < count; ++i) ClearForceAddResource(ResourceType::Money);
}

// Touches the saved list only and makes no coin; the truck uses it to book coins it still owes.
void MoneyResourcesZone::ForceAddResource(ResourceType type) {
    if (std::vector<ResourceType>* saved = SavedList()) saved->push_back(type);
}

// Removes the first match only, so each call undoes one ForceAddResource of the same type. Nothing
// happens when no entry matches.
void MoneyResourcesZone::ClearForceAddResource(ResourceType type) {
    std::vector<ResourceType>* saved = SavedList();
    if (!saved) return;
    if (const auto it = std::find(saved->begin(), saved->end(), type); it != saved->end()) saved->erase(it);
}

// Only the collider is switched; the coins and the saved list stay as they are.
void MoneyResourcesZone::SwitchActivity(bool isActive) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(isActive);
}

// Null when there is no player record, which callers treat as nothing to save.
std::vector<ResourceType>* MoneyResourcesZone::SavedList() {
    return playerDB ? playerDB->zonesResourcesData.Find(id) : nullptr;
}

const std::vector<ResourceType>* MoneyResourcesZone::SavedContents() const {
    return playerDB ? playerDB->zonesResourcesData.Find(id) : nullptr;
}

void MoneyResourcesZone::Fields(engine::Archive& a) {
    PrewarmGridPatternData pattern = resourcesGridPattern.Data();
    a("resourcesGridPattern", pattern);
    // Rebuilt only on loading, when the copy holds newly read data.
    if (a.IsLoading()) resourcesGridPattern = PrewarmGridPattern(std::move(pattern));
    a("zoneView", zoneView);
    a("maxVisibleResourcesAmount", maxVisibleResourcesAmount);
}

} // namespace Kestrova
