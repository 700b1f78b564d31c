#pragma once
// A sales department's truck, reused for every order. The department drives it in, hands it
// the order size and its zones, and waits while it trades: the truck first pulls what lies
// in the trading zone, one item after another with a shrinking pause, then takes what
// characters put into the zone while it has room. When the last ordered item has landed it
// pays the load's price into the money zone in up to ten waves and, 500 ms later, stops
// trading. Around a save on pause it books the coins it still owes in the money zone's
// saved list, and takes the booking back on resume.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/routines/Tween.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/productions/grid/PrewarmGridPattern.h"

namespace engine {
class AudioSource;
class TextLabel;
class Transform;
} // namespace engine

namespace Kestrova {

class MoneyResourcesZone;
class Resource;
class ResourcesInteractionConfig;
class ResourcesManager;
class TradingZone;

// How a price is paid: `coins` ordinary coins in waves of the given sizes, and whatever is
// left over (the part below one coin and every coin beyond the ten waves) on one coin.
struct PaymentPlan {
    std::vector<int> waves;
    int remainder = 0;
};

class Truck : public engine::Component {
public:
    static constexpr int kPaymentWaves = 10;
    static constexpr int kMostCoinsPerWave = 50;
    static constexpr float kWaveSeconds = 0.1f;
    static constexpr float kCompletionSeconds = 0.5f;

    engine::Event<> OnStartTrading;
    engine::Event<> OnCompleteTrading;

    static PaymentPlan PlanPayment(int price, int coinValue, int rowAmount);

    void Setup(SalesResourcesType type);
    // At each arrival: the order size; the counter reads 0 of it and is hidden.
    void Init(int targetResourcesAmount);
    void MovementAnimation();
    void StopMovementAnimation();
    void Trade(TradingZone& zone, MoneyResourcesZone& money);

    bool HasSpace() const { return LoadedAmount() < targetResourcesAmount; }
    // At the start of an item's flight into the truck.
    void AddResource(Resource& resource);
    // When the item lands.
    void ApplyAddResource(Resource& resource);
    engine::Transform* GetResourceReceiveRootPoint();
    // The next free slot on the bed.
    engine::Vec3 GetResourceReceivePosition() const;
    engine::Quat GetResourceReceiveRotation() const;
    // The loaded items go back to their pools; the order is 0.
    void ResetData();

    void PrepareSave();
    void ResetCacheSave();

    bool IsTrading() const { return isTrading; }
    int LoadedAmount() const { return static_cast<int>(containResources.size()); }
    int FlyingAmount() const { return flyResourcesAmount; }
    // What the counter shows: items thrown are counted only once they have landed.
    int LandedAmount() const { return LoadedAmount() - flyResourcesAmount; }
    int TargetAmount() const { return targetResourcesAmount; }
    const std::vector<Resource*>& Contents() const { return containResources; }
    engine::TextLabel* ProgressText() const { return progressText.Get(); }
    const std::vector<engine::Ref<engine::Transform>>& Wheels() const { return wheels; }
    void SetInteractionConfig(std::shared_ptr<ResourcesInteractionConfig> config) { resourcesInteractionConfig = std::move(config); }

    void Fields(engine::Archive& a) override;

private:
    engine::Routine LoadFromZone();
    void CompleteTrading();
    engine::Task<> FinishTrading();
    engine::Routine Payment();
    void PayWave(MoneyResourcesZone& money, int coins);
    int LoadPrice() const;
    int CoinValue() const;
    // Saved entries the money zone does not hold yet for this trade.
    int OwedCoinEntries() const;
    void ShowCounter(bool visible);
    void UpdateCounter();

    std::shared_ptr<ResourcesInteractionConfig> resourcesInteractionConfig;
    PrewarmGridPattern storageGridPattern;
    engine::Ref<engine::TextLabel> progressText;
    engine::Ref<engine::AudioSource> paymentAudioSource;
    std::vector<engine::Ref<engine::Transform>> wheels;

    // Counted from the start of each item's flight, in loading order.
    std::vector<Resource*> containResources;
    int flyResourcesAmount = 0;
    int targetResourcesAmount = 0;
    std::vector<engine::Tween> movementSequence;
    SalesResourcesType salesResourcesType = SalesResourcesType::Ore;
    engine::Ref<TradingZone> tradingZone;
    engine::Ref<MoneyResourcesZone> moneyZone;
    ResourcesManager* resourcesManager = nullptr;
    bool isTrading = false;
    bool isCompleting = false;
    // While the payment runs: the price it has still to put into the money zone.
    bool isPaying = false;
    int unpaidPrice = 0;
    int bookedEntries = 0;
};

} // namespace Kestrova
