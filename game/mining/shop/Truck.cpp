/*
 * Runs one order from loading to payment. Items are counted when thrown and again when they land,
 * and the landing that fills the order with nothing left in the air starts the payment. Payment
 * and the end of trading then run side by side on separate timers, sharing unpaidPrice and the
 * state flags with the save hooks. Setup must come before Trade, because prices and coins come
 * from the resources manager it looks up.
 */
#include "game/mining/shop/Truck.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "engine/visual/TextLabel.h"
#include "game/configs/ResourcesInteractionConfig.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/VfxsManager.h"
#include "game/mining/shop/TradingZone.h"
#include "game/productions/Money.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourceFlights.h"

namespace Kestrova {

namespace {
// Rounds towards minus infinity, where plain integer division rounds towards zero. The divisor
// must not be 0; the callers rule that out first.
int FloorDivide(int a, int b) {
    return static_cast<int>(std::floor(static_cast<float>(a) / static_cast<float>(b)));
}
} // namespace

// Spreads the coins evenly by dividing what is left by the waves left. Price 1234 with coins of 10
// and a row of 6 gives 123 coins: seven waves of 12, three of 13, and a remainder of 4. Price 1000
// with coins of 1 is held to 50 per wave, so ten waves pay 500 and the other 500 is the remainder.
PaymentPlan Truck::PlanPayment(int price, int coinValue, int rowAmount) {
    PaymentPlan plan;
    if (coinValue <= 0) {
        plan.remainder = price;
        return plan;
    }
    int coins = FloorDivide(price, coinValue);
    for (int wave = 0; wave < kPaymentWaves && coins > 0; ++wave) {
        int k = FloorDivide(coins, kPaymentWaves - wave);
        // Small payments are laid at least a row at a time: 2 coins with a row of 6 go out in one
        // wave of 2, not spread over ten. Taking the minimum with coins keeps a wave from paying
        // more than is left.
        const int lowerBound = std::min(rowAmount, coins);
        if (k < lowerBound) k = lowerBound;
        else if (k > kMostCoinsPerWave) k = kMostCoinsPerWave;
        plan.waves.push_back(k);
        coins -= k;
        price -= k * coinValue;
    }
    plan.remainder = price;
    return plan;
}

void Truck::Setup(SalesResourcesType type) {
    Mediator* mediator = Mediator::Instance();
    resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    storageGridPattern = PrewarmGridPattern(storageGridPattern.Data());
    salesResourcesType = type;
}

void Truck::Init(int amount) {
    targetResourcesAmount = amount;
    UpdateCounter();
    ShowCounter(false);
}

// The tweens loop without end, so the old ones are killed first; otherwise a second call would
// leave two sets turning the same wheels.
void Truck::MovementAnimation() {
    StopMovementAnimation();
    for (const auto& wheel : wheels) {
        if (!wheel) continue;
        movementSequence.push_back(engine::TweensOf(*wheel)
                                       .LocalRotateEuler(*wheel, engine::Vec3(360.f, 0.f, 0.f), 1.f, engine::RotateMode::Beyond360)
                                       .SetEase(engine::Ease::Linear)
                                       .SetLoops(-1));
    }
}

void Truck::StopMovementAnimation() {
    for (engine::Tween& tween : movementSequence) tween.Kill();
    movementSequence.clear();
}

void Truck::Trade(TradingZone& zone, MoneyResourcesZone& money) {
    StopMovementAnimation();
    tradingZone = &zone;
    moneyZone = &money;
    ShowCounter(true);
    if (engine::TextLabel* text = progressText.Get()) {
        engine::Transform& counter = text->GetTransform();
        counter.SetLocalScale(engine::Vec3(0.f));
        engine::TweensOf(counter).Scale(counter, 1.f, 0.25f);
    }
    // From here on, items characters put into the zone are passed to this truck while it has room.
    // isTrading is set before loading starts because ApplyAddResource completes an order only
    // while it is true.
    zone.RegisterTruck(*this);
    isTrading = true;
    engine::StartRoutine(*this, LoadFromZone());
    OnStartTrading.Invoke();
}

engine::Routine Truck::LoadFromZone() {
    float cooldown = resourcesInteractionConfig ? resourcesInteractionConfig->InteractionsCooldown : 0.f;
    const float jumpTime = resourcesInteractionConfig ? resourcesInteractionConfig->ResourceJumpTime : 0.f;
    // Checked again after each pause, since characters may have filled the remaining slots through
    // the zone in the meantime.
    while (tradingZone && tradingZone->HasResources() && HasSpace()) {
        Resource* item = tradingZone->GetResource();
        if (!item) break;
        item->GetTransform().SetParent(GetResourceReceiveRootPoint(), true);
        // The slot is read before AddResource, because it is indexed by LoadedAmount. Counting the
        // item first would send it one slot too far.
        StartJump(*item, GetResourceReceivePosition(), GetResourceReceiveRotation(), 1.f, jumpTime,
                  [this, item] { ApplyAddResource(*item); });
        AddResource(*item);
        // Each pause is 5% shorter than the last: 0.2 s, then 0.19 s, then 0.1805 s.
        cooldown = cooldown + cooldown * -0.05f;
        co_await engine::WaitForSeconds(cooldown);
    }
}

// Takes up a slot at once, so HasSpace and the next slot already allow for items in the air.
void Truck::AddResource(Resource& resource) {
    ++flyResourcesAmount;
    containResources.push_back(&resource);
}

void Truck::ApplyAddResource(Resource& /*resource*/) {
    --flyResourcesAmount;
    UpdateCounter();
    // A full load is not enough: with 5 of 5 counted and one still flying, the order waits for
    // that landing. isCompleting keeps a later landing from starting a second payment.
    if (isTrading && !isCompleting && LoadedAmount() == targetResourcesAmount && flyResourcesAmount == 0) CompleteTrading();
}

engine::Transform* Truck::GetResourceReceiveRootPoint() {
    engine::Transform* root = storageGridPattern.GetRootPoint();
    return root ? root : &GetTransform();
}

engine::Vec3 Truck::GetResourceReceivePosition() const { return storageGridPattern.GetPosition(LoadedAmount()); }

engine::Quat Truck::GetResourceReceiveRotation() const { return storageGridPattern.GetRotation(LoadedAmount()); }

void Truck::CompleteTrading() {
    isCompleting = true;
    StopMovementAnimation();
    ShowCounter(false);
    if (tradingZone) tradingZone->UnRegisterTruck(*this);
    // Marked before the first wave, so a save at any moment sees what is still owed.
    unpaidPrice = LoadPrice();
    isPaying = true;
    engine::StartRoutine(*this, Payment());
    FinishTrading().Forget(*this);
}

// Does not wait for the payment. Ten waves take about a second, so OnCompleteTrading can fire
// while coins are still being laid.
engine::Task<> Truck::FinishTrading() {
    co_await engine::Delay(engine::ToMilliseconds(kCompletionSeconds));
    isTrading = false;
    isCompleting = false;
    OnCompleteTrading.Invoke();
}

engine::Routine Truck::Payment() {
    if (engine::AudioSource* audio = paymentAudioSource.Get()) audio->Play();
    Mediator* mediator = Mediator::Instance();
    if (auto* vfxs = mediator ? mediator->Get<VfxsManager>() : nullptr)
        vfxs->ShowVfx(VfxType::Payment, GetResourceReceiveRootPoint()->Position() + engine::Vec3(0.f, 1.f, 0.f));

    MoneyResourcesZone* money = moneyZone.Get();
    const int coinValue = CoinValue();
    const PaymentPlan plan = PlanPayment(unpaidPrice, coinValue, money ? money->GetRowResourcesAmount() : 0);
    for (const int wave : plan.waves) {
        if (money) PayWave(*money, wave);
        // Lowered in the same step as the wave is laid, before the wait, so a save between waves
        // does not count these coins as still owed.
        unpaidPrice -= wave * coinValue;
        co_await engine::WaitForSeconds(kWaveSeconds);
    }
    // By now unpaidPrice equals plan.remainder, as every planned wave has been subtracted.
    if (money) money->CarryPaymentRemainder(unpaidPrice, coinValue);
    unpaidPrice = 0;
    isPaying = false;
}

// Each coin grows in at its cell of the pile.
void Truck::PayWave(MoneyResourcesZone& money, int coins) {
    for (int i = 0; i < coins && resourcesManager; ++i) {
        Resource* coin = resourcesManager->GetResource(ResourceType::Money, ResourceGradeType::Default);
        if (!coin) return;
        engine::Transform& transform = coin->GetTransform();
        transform.SetParent(money.GetResourceReceiveRootPoint(), true);
        // Position and rotation must be read before AddResource, which moves the money zone's next
        // free cell on.
        transform.SetLocalPosition(money.GetResourceReceivePosition(*coin));
        transform.SetLocalRotation(money.GetResourceReceiveRotation(*coin));
        transform.SetLocalScale(engine::Vec3(0.f));
        engine::TweensOf(transform).Scale(transform, 1.f, 0.2f);
        money.AddResource(*coin);
    }
}

int Truck::LoadPrice() const {
    if (!resourcesManager) return 0;
    int price = 0;
    for (const Resource* item : containResources) price += resourcesManager->GetResourcePrice(item->GetResourceType(), salesResourcesType);
    return price;
}

int Truck::CoinValue() const { return resourcesManager ? resourcesManager->GetMoneyValue() : 0; }

int Truck::OwedCoinEntries() const {
    const int coinValue = CoinValue();
    if (coinValue <= 0) return 0;
    // Whole coins only: 37 still unpaid with coins of 5 gives 7 entries. The figure falls with
    // each wave.
    if (isPaying) return unpaidPrice / coinValue;
    return isTrading ? FloorDivide(LoadPrice(), coinValue) : 0;
}

void Truck::ResetData() {
    StopMovementAnimation();
    for (Resource* item : containResources)
        if (resourcesManager) resourcesManager->ReturnResource(*item);
    containResources.clear();
    flyResourcesAmount = 0;
    targetResourcesAmount = 0;
}

void Truck::PrepareSave() {
    // An open booking blocks a second one, so repeated calls do not add the same coins twice.
    // ResetCacheSave sets the count back to 0 and so allows the next booking.
    if (bookedEntries > 0 || !moneyZone) return;
    bookedEntries = OwedCoinEntries();
    for (int i = 0; i < bookedEntries; ++i) moneyZone->ForceAddResource(ResourceType::Money);
}

void Truck::ResetCacheSave() {
    if (moneyZone)
        for (int i = 0; i < bookedEntries; ++i) moneyZone->ClearForceAddResource(ResourceType::Money);
    bookedEntries = 0;
}

void Truck::ShowCounter(bool visible) {
    if (engine::TextLabel* text = progressText.Get()) text->GetGameObject().SetActive(visible);
}

void Truck::UpdateCounter() {
    // Shows landed items against the order: 4 counted with 1 in the air and an order of 5 reads
    // 3/5.
    if (engine::TextLabel* text = progressText.Get()) text->text = fmt::format("{}/{}", LandedAmount(), targetResourcesAmount);
}

void Truck::Fields(engine::Archive& a) {
    a("resourcesInteractionConfig", resourcesInteractionConfig);
    // The pattern is archived through a copy of its data and rebuilt from it only on loading;
    // saving leaves the live pattern alone.
    PrewarmGridPatternData pattern = storageGridPattern.Data();
    a("storageGridPattern", pattern);
    if (a.IsLoading()) storageGridPattern = PrewarmGridPattern(std::move(pattern));
    a("progressText", progressText);
    a("paymentAudioSource", paymentAudioSource);
    a("wheels", wheels);
}

} // namespace Kestrova
