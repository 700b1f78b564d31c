#pragma once
// The floor zone that sells one purchasable object. It stays hidden until the shop score
// reaches the offer's threshold, then grows out of the floor and takes the player's coins:
// each coin counts against the remaining price when it is thrown and shows on the price
// and the fill when it lands. The landing that pays the last coin completes the purchase:
// "purchase_zone" analytics, the zone hides, the score rises, the object comes in with its
// animation, and 500 ms later the score is announced (further zones may grow in) and the
// record is saved.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/IMoneyReceiver.h"
#include "game/abstract/PurchasableData.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Kestrova {

class IPurchasable;
class PurchasesManager;
class ShopController;
struct PurchaseData;

class PurchaseZone : public engine::Component, public IMoneyReceiver {
public:
    static constexpr const char* kPriceSpriteTag = "<sprite index=0>";

    void OnDestroy() override;

    // From the purchasable object's SetupPurchaseState only; `purchaseData` is the entry in
    // the player record, changed in place.
    void Setup(IPurchasable& purchasable, const PurchasableData& purchasableData, PurchaseData& purchaseData);

    // IMoneyReceiver
    void AddMoney(int moneyAmount) override;
    void ApplyAddMoney(int moneyAmount) override;
    engine::Vec3 GetReceivePosition() override;
    int GetRemainingMoneyAmount() override;
    bool CanReceiveMoneyAmount(int moneyAmount) override;

    // Landed coins over the price.
    float GetPurchaseProgress() const;
    // Shown and taking money.
    bool IsActive() const { return isActive; }
    // Paid in full while the last coins are still in the air (completion not begun yet).
    bool IsCompletionPending() const;
    int ScoreAmount() const { return purchasableData.scoreAmount; }
    int FlyMoneyAmount() const { return flyMoneyAmount; }
    const PurchaseData* GetPurchaseData() const { return purchaseData; }
    engine::Text* PriceText() const { return priceText.Get(); }
    engine::Image* FillImage() const { return fillImage.Get(); }

    // IInteractable: the player must stop inside the zone to start paying.
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }
    bool CanFastInteraction() const override { return false; }
    engine::SpriteRenderer* InteractZoneViewSpriteRenderer() const override { return nullptr; }
    bool IsLockInteraction() const override { return isLockInteraction; }
    void SetIsLockInteraction(bool locked) override { isLockInteraction = locked; }
    bool WithInteractVisualization() const override { return true; }
    engine::GameObject* InteractZoneView() const override;
    engine::Vec3 InteractZoneViewDefaultScale() const override { return interactZoneViewDefaultScale; }

    void Fields(engine::Archive& a) override;

private:
    void TryInitPurchaseListener();
    engine::Task<> TryInitPurchase();
    void MoneyAmountChangedListener();
    void RefreshPriceView();
    engine::Task<> CheckCompletion();
    void QueueFocusShot();
    bool CanAffordRemaining() const;

    engine::Ref<engine::Transform> zoneView;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<IPurchasable> purchasable;
    PurchasableData purchasableData;
    PurchaseData* purchaseData = nullptr;
    bool isLock = false; // authored; nothing reads it
    bool canAttentionFocus = false;
    int flyMoneyAmount = 0;
    // Weak: at teardown the services may go before the zone.
    engine::Ref<ShopController> shopController;
    engine::Ref<PurchasesManager> purchasesManager;
    bool subscribedToScore = false;
    bool subscribedToMoney = false;
    bool isLockInteraction = false;
    engine::Vec3 interactZoneViewDefaultScale{0.f};
    bool isActive = false;
};

} // namespace Kestrova
