#pragma once
// A bought group of yard objects that sells one kind of goods: an optional machine that
// makes them, a trading zone where goods are put down, a truck that comes for them and a
// money zone the truck pays into. Until it is bought it may keep one zone of the yard from
// sending, with an accent zone over it that shows the player the machine. Once active it
// opens the routes into its machine and its trading zone to movers, starts the machine and
// runs the endless truck cycle (arrive with an order, trade, drive off, wait), counting
// served trucks in the player record under the department's object name.
//
// Stopping the cycle (SwitchTruckActivity(false)) leaves the truck as it is. A truck stopped
// while trading stays bound and keeps loading and paying; the restarted cycle takes that
// trade up where it is, instead of giving the truck a new order on top of its load, so no
// item or coin of an interrupted trade is lost.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/abstract/SalesResourcesType.h"
#include "game/mining/shop/IShopObject.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace engine {
class Template;
class Transform;
} // namespace engine

namespace Kestrova {

class Fabricator;
class IAccentZone;
class MoneyResourcesZone;
class PlayerDB;
class PriceTable;
class ResourcesZone;
class ShopController;
class TradingZone;
class Truck;

class SalesDepartment : public PurchaseObjectBase, public IShopObject {
public:
    enum class CyclePhase { Waiting, Arriving, Trading, Departing };

    void Setup() override;
    void SwitchTruckActivity(bool isActive);
    void PrepareSave() override;
    void ResetCacheSave() override;

    Kestrova::Fabricator* Fabricator() const { return fabricator.Get(); }
    Kestrova::TradingZone* TradingZone() const { return tradingZone.Get(); }
    Kestrova::Truck* Truck() const { return truck.Get(); }
    Kestrova::PriceTable* PriceTable() const { return priceTable.Get(); }
    MoneyResourcesZone* MoneyZone() const { return moneyZone.Get(); }
    SalesResourcesType GetSalesResourcesType() const { return salesResourcesType; }
    CyclePhase Phase() const { return phase; }
    bool IsTruckCycleRunning() const { return trucksArrivingCoroutine.IsRunning(); }
    // The accent zone over the locked zone, until the department is active.
    IAccentZone* AccentZone() const { return accentZone.Get(); }
    // The served trucks so far, from the player record.
    int ServicedAmount() const;

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override;

private:
    bool SetupLockedZone();
    void EnableComponents();
    void StartTruckCycle();
    engine::Routine TruckCycle();
    engine::Routine Arrive(float arrivingTime);
    engine::Routine Depart(float departingTime);
    int GetTargetTradingResourcesAmount() const;
    void TrackServiced();
    float TravelTime(const engine::Transform& from, const engine::Transform& to) const;
    std::string ZoneId(const engine::Component& zone) const;

    engine::Ref<ResourcesZone> lockResourcesZone;
    std::shared_ptr<engine::Template> accentZonePrefab;
    engine::Ref<Kestrova::Fabricator> fabricator;
    engine::Ref<MoneyResourcesZone> moneyZone;
    engine::Ref<Kestrova::TradingZone> tradingZone;
    engine::Ref<Kestrova::Truck> truck;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> tradingPoint;
    engine::Ref<engine::Transform> completePoint;
    float truckSpeed = 1.f;
    float trucksInterval = 0.f;
    SalesResourcesType salesResourcesType = SalesResourcesType::Ore;
    engine::Ref<Kestrova::PriceTable> priceTable;

    engine::Ref<IAccentZone> accentZone;
    engine::RoutineHandle trucksArrivingCoroutine;
    CyclePhase phase = CyclePhase::Waiting;
    PlayerDB* playerDB = nullptr;
    ShopController* shopController = nullptr;
};

} // namespace Kestrova
