/*
 * Runs one offer from hidden to paid. Setup ties the zone to its object and its saved progress,
 * then either reports an old purchase at once or waits for the shop score to reach the threshold.
 * Once open, the zone books a coin in two steps, thrown and landed, and remainingPrice and
 * flyMoneyAmount together give what is still owed. The landing that brings this sum to 0 starts
 * the completion, which activates the object, announces the score and saves.
 */
#include "game/productions/purchases/PurchaseZone.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abstract/IPurchasable.h"
#include "game/core/Mediator.h"
#include "game/localdb/LocalDB.h"
#include "game/localdb/PurchaseData.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/shop/ShopController.h"
#include "game/tools/extensions/IntExtensions.h"

namespace Kestrova {

void PurchaseZone::OnDestroy() {
    if (shopController && subscribedToScore) shopController->OnScoreIncreased.Unsubscribe(this, &PurchaseZone::TryInitPurchaseListener);
    if (purchasesManager && subscribedToMoney)
        purchasesManager->OnMoneyAmountChanged.Unsubscribe(this, &PurchaseZone::MoneyAmountChangedListener);
}

void PurchaseZone::Setup(IPurchasable& purchasableObject, const PurchasableData& offer, PurchaseData& progress) {
    Mediator* mediator = Mediator::Instance();
    shopController = mediator ? mediator->Get<ShopController>() : nullptr;
    purchasesManager = mediator ? mediator->Get<PurchasesManager>() : nullptr;
    purchasable = &purchasableObject;
    purchasableData = offer;
    purchaseData = &progress;
    if (shopController) shopController->RegisterPurchaseZone(*this);

    // A zero scale means not yet read, so a repeated Setup keeps the value found first. Without a
    // zoneView the scale becomes 1.
    if (interactZoneViewDefaultScale == engine::Vec3(0.f))
        interactZoneViewDefaultScale = zoneView ? zoneView->LocalScale() : engine::Vec3(1.f);
    GetGameObject().SetActive(false);

    if (purchaseData->remainingPrice != 0) {
        if (shopController && !subscribedToScore) {
            shopController->OnScoreIncreased.Subscribe(this, &PurchaseZone::TryInitPurchaseListener);
            subscribedToScore = true;
        }
        TryInitPurchase().Forget(*this);
    } else {
        // Bought in an earlier run: the zone stays hidden for good.
        purchasable->ActivateImmediate();
    }
}

void PurchaseZone::TryInitPurchaseListener() { TryInitPurchase().Forget(*this); }

// Opens the offer once the score reaches its threshold. Below it the coroutine ends and the score
// subscription stays, so the next rise tries again.
engine::Task<> PurchaseZone::TryInitPurchase() {
    if (!shopController || !purchaseData) co_return;
    if (shopController->GetCurrentScore() < purchasableData.targetScoreAmount) co_return;

    // Both subscriptions are dropped first: the score has done its part, and a repeated opening
    // must not subscribe to the wallet twice.
    if (purchasesManager && subscribedToMoney)
        purchasesManager->OnMoneyAmountChanged.Unsubscribe(this, &PurchaseZone::MoneyAmountChangedListener);
    subscribedToMoney = false;
    if (subscribedToScore) shopController->OnScoreIncreased.Unsubscribe(this, &PurchaseZone::TryInitPurchaseListener);
    subscribedToScore = false;

    RefreshPriceView();
    GetGameObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vec3(0.f));
    // An offer with threshold 0 needs no score to appear, so it grows without the camera shot and
    // the 200 ms wait.
    if (purchasableData.targetScoreAmount != 0) {
        shopController->QueueFocusShot(transform);
        co_await engine::Delay(200);
    }
    engine::TweensOf(transform).Scale(transform, 1.f, 0.5f);
    // Armed when the wallet is short now. If the money already suffices, no shot follows until the
    // wallet has dropped below the remaining price and risen again.
    canAttentionFocus = !CanAffordRemaining();
    if (purchasesManager) {
        purchasesManager->OnMoneyAmountChanged.Subscribe(this, &PurchaseZone::MoneyAmountChangedListener);
        subscribedToMoney = true;
    }
    isActive = true;
}

// The camera shows the zone each time the wallet rises from below the remaining price to at least it.
void PurchaseZone::MoneyAmountChangedListener() {
    const bool canAfford = CanAffordRemaining();
    if (canAttentionFocus && canAfford) {
        if (GetGameObject().ActiveInHierarchy()) QueueFocusShot();
        canAttentionFocus = false;
    } else if (!canAttentionFocus && !canAfford) {
        canAttentionFocus = true;
    }
}

bool PurchaseZone::CanAffordRemaining() const {
    return purchasesManager && purchaseData && purchasesManager->HasAvailableMoney(purchaseData->remainingPrice);
}

void PurchaseZone::QueueFocusShot() {
    if (shopController) shopController->QueueFocusShot(GetTransform());
}

// Books a thrown coin; ApplyAddMoney must follow with the same amount when it lands. With 100
// owed, throwing 10 gives 90 remaining and 10 in flight, so the view still shows 100; the landing
// takes the flight to 0 and the view to 90. Setup must have run before, since purchaseData is used
// directly.
void PurchaseZone::AddMoney(int moneyAmount) {
    purchaseData->remainingPrice -= moneyAmount;
    flyMoneyAmount += moneyAmount;
}

void PurchaseZone::ApplyAddMoney(int moneyAmount) {
    // Lowered first, because both the price view and the completion check read it.
    flyMoneyAmount -= moneyAmount;
    RefreshPriceView();
    CheckCompletion().Forget(*this);
}

engine::Vec3 PurchaseZone::GetReceivePosition() { return GetTransform().Position(); }

int PurchaseZone::GetRemainingMoneyAmount() { return purchaseData ? purchaseData->remainingPrice : 0; }

// The whole amount must fit: with 5 left, a coin of 10 is refused. Callers that ask first keep
// remainingPrice from going below 0.
bool PurchaseZone::CanReceiveMoneyAmount(int moneyAmount) { return purchaseData && purchaseData->remainingPrice >= moneyAmount; }

float PurchaseZone::GetPurchaseProgress() const {
    // A price of 0 would divide by zero. With price 100, 30 remaining and 20 in flight, the result
    // is (100 - 30 - 20) / 100 = 0.5.
    if (!purchaseData || purchaseData->price == 0) return 0.f;
    return static_cast<float>(purchaseData->price - purchaseData->remainingPrice - flyMoneyAmount) /
           static_cast<float>(purchaseData->price);
}

bool PurchaseZone::IsCompletionPending() const {
    return purchaseData && purchaseData->remainingPrice == 0 && flyMoneyAmount > 0;
}

// Only landed coins count: coins in the air still show in the price.
void PurchaseZone::RefreshPriceView() {
    if (!purchaseData) return;
    const int owed = purchaseData->remainingPrice + flyMoneyAmount;
    if (priceText) {
        priceText->GetGameObject().SetActive(owed > 0);
        priceText->SetText(std::string(kPriceSpriteTag) + IntExtensions::FormatAsShortView(owed));
    }
    if (fillImage) fillImage->SetFillAmount(GetPurchaseProgress());
}

engine::Task<> PurchaseZone::CheckCompletion() {
    // Reached after each landing, but passed when nothing is owed. With two last coins of 10 in
    // flight, the first landing leaves 10 owed and ends here; the second leaves 0 and completes.
    if (!purchaseData || purchaseData->remainingPrice + flyMoneyAmount != 0) co_return;
    isActive = false;
    Mediator* mediator = Mediator::Instance();
    const int totalMineLevel = shopController ? shopController->TotalMineLevel() : 0;
    if (auto* analytics = mediator ? mediator->Get<AnalyticsManager>() : nullptr)
        analytics->PurchaseZone(purchasable ? purchasable->GetPurchasableObject().Name() : GetGameObject().Name(), totalMineLevel + 1);
    GetGameObject().SetActive(false);
    if (shopController) shopController->IncreaseScore(purchasableData.scoreAmount);
    if (purchasable) co_await purchasable->Activate();
    co_await engine::Delay(500);
    if (shopController) shopController->UpdateScore();
    if (auto* localDB = mediator ? mediator->Get<LocalDB>() : nullptr) {
        // Another zone may be paid in full with its coins still flying: see BookPendingPurchases.
        if (shopController) shopController->BookPendingPurchases();
        localDB->SaveImmediate();
        if (shopController) shopController->ClearPendingPurchases();
    }
}

engine::GameObject* PurchaseZone::InteractZoneView() const { return zoneView ? &zoneView->GetGameObject() : nullptr; }

void PurchaseZone::Fields(engine::Archive& a) {
    a("zoneView", zoneView);
    a("priceText", priceText);
    a("fillImage", fillImage);
    a("isLock", isLock);
}

} // namespace Kestrova
