#pragma once
// The pile of coins a truck (or the cashbox) pays into and the player collects from.
// A pile can grow large, so the zone shows at most maxVisibleResourcesAmount coin objects
// and only counts the rest; it gives out its hidden coins first. The player record keeps
// one Money entry per coin held, shown or hidden, under the zone's save key.
//
// A coin's own value is not saved and not kept for hidden coins: every restored or re-shown
// coin is an ordinary one. A raised value lives only on a shown coin; RaiseLastResourceValue
// adds to it, so a pile at its limit that hands the same top coin a second remainder keeps
// the first. A payment's remainder goes in through CarryPaymentRemainder, which also saves
// one entry per whole coin of it, so a restart brings the pile back worth what was paid.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/abstract/IResourceSender.h"
#include "game/abstract/ResourceType.h"
#include "game/productions/grid/PrewarmGridPattern.h"

namespace Kestrova {

class Money;
class PlayerDB;
class ResourcesManager;

class MoneyResourcesZone : public engine::Component, public IResourceReceiver, public IResourceSender {
public:
    static constexpr int kDefaultMaxVisibleResourcesAmount = 300;

    // Part of the receiver protocol; never raised (nothing lands here through it).
    engine::Event<> OnReceiveResource;
    // Raised after each coin taken out.
    engine::Event<> OnSentResource;

    // Once, by the owner, with its save key (owner object name, "_", zone object name).
    void Setup(const std::string& zoneId);

    // --- receiving (the payer places each coin and hands it over at once) ---
    // Shown while under the visible limit; beyond it the coin goes back to its pool and only
    // the hidden count grows. Either way one Money entry is saved.
    void AddResource(Resource& coin) override;
    void ApplyAddResource(Resource& /*coin*/) override {}
    engine::Transform* GetResourceReceiveRootPoint() override;
    // The cell of the next shown coin; nothing is reserved.
    engine::Vec3 GetResourceReceivePosition(Resource& coin) override;
    engine::Quat GetResourceReceiveRotation(Resource& coin) override;
    // Puts a coin straight onto the next cell, for payers whose coins do not fly; the payer
    // then hands it over with AddResource.
    void PlaceAtNextLanding(Resource& coin);
    // Takes `count` pooled coins, each placed and handed over as above; stops early when the
    // pool runs dry.
    void LayNewCoins(int count);
    // Characters never put anything here.
    bool CanReceive() override { return false; }
    bool HasSpace() override { return true; }
    void SetCapacity(int /*capacity*/) override {}

    // --- sending ---
    int GetResourcesAmount() override { return GetShownAmount() + notVisibleResourcesAmount; }
    bool CanSend() override { return true; }
    // At least one coin is shown (hidden coins exist only beside shown ones).
    bool HasResources() override { return !containResources.empty(); }
    // A hidden coin first (a new coin at a random cell of the pile), else the top shown coin.
    // Callers test HasResources first; an empty pile gives null.
    Resource* GetResource() override;
    // The top shown coin, left in place (a payment's remainder rides on it); null when none.
    Money* GetLastResource() const;
    // Adds `extraValue` to the top shown coin's value; false when no coin is shown.
    bool RaiseLastResourceValue(int extraValue);
    // Puts a payment's remainder (`value`, in wallet money) into the pile so that the saved
    // list stays worth what the pile is worth: the top shown coin carries it, or a new coin
    // when none is shown, and one more Money entry is saved for each whole `coinValue` in
    // it. Those entries leave the list with the coin that carries them. Only a part smaller
    // than one coin cannot be saved as an entry.
    void CarryPaymentRemainder(int value, int coinValue);
    // Saved entries that `coin` stands for (1 for an ordinary coin).
    int SavedEntriesOf(const Resource& coin) const;

    // Items per row of the pile (payments size their waves with it).
    int GetRowResourcesAmount() const { return resourcesGridPattern.GetRowResourcesAmount(); }

    // Save bookings: only the saved list changes.
    void ForceAddResource(ResourceType type);
    void ClearForceAddResource(ResourceType type);

    // Turns the zone's own collider on or off, when it has one.
    void SwitchActivity(bool isActive);

    int GetShownAmount() const { return static_cast<int>(containResources.size()); }
    int GetHiddenAmount() const { return notVisibleResourcesAmount; }
    int MaxVisibleResourcesAmount() const { return maxVisibleResourcesAmount; }
    const std::vector<Resource*>& Contents() const { return containResources; }
    const std::string& Id() const { return id; }
    // The saved list of this zone in the player record (null before Setup).
    const std::vector<ResourceType>* SavedContents() const;

    // --- IInteractable and holder properties ---
    engine::Event<>& ReceiveResourceEvent() override { return OnReceiveResource; }
    engine::Event<>& SentResourceEvent() override { return OnSentResource; }
    engine::Transform& GetHolderTransform() override { return GetTransform(); }
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    ResourceRaceType GetResourceRaceType() const override { return ResourceRaceType::Unknown; }
    ResourceGradeType GetResourceGradeType() const override { return ResourceGradeType::Default; }
    bool CanAcceptAllResourceTypes() const override { return false; }
    bool CanFastInteraction() const override { return true; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return nullptr; }
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return false; }
    engine::GameObject* InteractZoneView() const override { return zoneView.Get(); }
    engine::Vec3 InteractZoneViewDefaultScale() const override { return interactZoneViewDefaultScale; }

    void Fields(engine::Archive& a) override;

private:
    std::vector<ResourceType>* SavedList();
    // A pooled ordinary coin placed in `cell` of the pile; null when the pool has none.
    Resource* PlaceNewCoin(int cell);

    void AddSavedEntries(int count);
    void RemoveSavedEntries(int count);

    PrewarmGridPattern resourcesGridPattern;
    engine::Ref<engine::GameObject> zoneView;
    int maxVisibleResourcesAmount = kDefaultMaxVisibleResourcesAmount;
    // Pooled coins are never destroyed while held, so plain pointers serve.
    std::vector<Resource*> containResources;
    int notVisibleResourcesAmount = 0;
    // Saved entries beyond the first one that a shown coin carrying a remainder stands for.
    std::unordered_map<const Resource*, int> extraSavedEntries;
    std::string id;
    PlayerDB* playerDB = nullptr;
    ResourcesManager* resourcesManager = nullptr;
    bool isLockInteraction = false;
    engine::Vec3 interactZoneViewDefaultScale{1.f};
};

} // namespace Kestrova
