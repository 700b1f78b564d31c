/*
 * Runs a shopper's visit as a chain of coroutines in which Visit awaits the shelf, cashbox and
 * leave phases in turn. Within a phase, events from the shop manager, the cashbox and the customer
 * itself start further work, which reports back through flags that the phase waits on. Every walk
 * goes through Move, and a new walk cancels the one before. Customers are reused, so each phase
 * resets its own flags and targets, ends its subscriptions and gives back the points it reserved.
 */
#include "game/characters/customers/Customer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/characters/backpack/Backpack.h"
#include "game/characters/customers/ClothesPart.h"
#include "game/core/Mediator.h"
#include "game/helpers/NavMeshTargetPoints.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/shopfloor/Cashbox.h"
#include "game/productions/shopfloor/ProductsShelf.h"
#include "game/tools/extensions/ListExtensions.h"
#include "game/ui/controls/CustomerOrderBubble.h"

namespace Kestrova {

namespace {

engine::Task<> Wait(int milliseconds, engine::CancellationToken token) { co_await engine::Delay(milliseconds, std::move(token)); }

void DressOne(const std::vector<engine::Ref<ClothesPart>>& group, engine::Random& random) {
    if (group.empty()) return;
    // The chosen entry may be an empty reference, in which case the group shows nothing.
    if (ClothesPart* part = ListExtensions::Random(group, random).Get()) part->Activate();
}

} // namespace

void Customer::Setup() {
    Character::Setup();
    Mediator* mediator = Mediator::Instance();
    shopManager = mediator ? mediator->Get<ShopManager>() : nullptr;
    // Hidden until the shelf phase finds that the customer has to wait for its product.
    ShowOrderBubble(false);
    UpdateBackpackCapacity(kBackpackCapacity);
    // Goes through the override below, so an agent set before Setup also receives the speed.
    UpdateSpeedMultiplier(1.f);
}

void Customer::UpdateSpeedMultiplier(float speedMultiplier) {
    // The base runs first, so the agent is given currentSpeed as the base leaves it.
    Character::UpdateSpeedMultiplier(speedMultiplier);
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetSpeed(currentSpeed);
}

void Customer::SetAgent(engine::NavMeshAgent& navAgent) { agent = &navAgent; }
void Customer::SetOrderBubble(CustomerOrderBubble& bubble) { orderBubble = &bubble; }

void Customer::SetClothes(std::vector<engine::Ref<ClothesPart>> bottom, std::vector<engine::Ref<ClothesPart>> top,
                          std::vector<engine::Ref<ClothesPart>> head) {
    bottomClothes = std::move(bottom);
    topClothes = std::move(top);
    headClothes = std::move(head);
}

void Customer::RandomizeClothes() {
    // Everything is hidden before anything is shown: a reused customer still wears the parts of
    // its last visit, and they would show together with the new ones.
    for (const auto* group : {&bottomClothes, &topClothes, &headClothes})
        for (const auto& part : *group)
            if (part) part->Deactivate();
    engine::Random& random = GetWorld().GetRandom();
    DressOne(bottomClothes, random);
    DressOne(topClothes, random);
    DressOne(headClothes, random);
}

// Only remembers the point; the caller has already reserved it. ReleaseStandPoints gives it back.
void Customer::HoldStandPoint(ProductsShelf& shelf, engine::Transform& point) {
    heldShelf = &shelf;
    heldPoint = &point;
}

void Customer::Run(ResourceType resourceType, std::function<void(Customer&)> completeAction) {
    customerState = Kestrova::CustomerState::Unknown;
    orderResourceType = resourceType;
    Visit(std::move(completeAction)).Forget(*this);
}

// Pay listens only while CashboxInteraction holds its payment subscription, so a call at another
// time pays nothing.
void Customer::Service() { OnServiced.Invoke(); }

Resource* Customer::GetOrderedResource() {
    const Backpack* stack = backpack.Get();
    return stack ? stack->TryGetFirstResource() : nullptr;
}

void Customer::RemoveResource(Resource& resource) {
    if (Backpack* stack = backpack.Get()) stack->RemoveResource(resource);
    ValidateAnimatorHandLayer();
}

// A phase that cannot go on returns early, and the visit simply continues with the next one, so a
// customer that found no shelf still walks out and reaches the completion action. The stack is
// cleared before that action, because the customer may be reused from then on.
engine::Task<> Customer::Visit(std::function<void(Customer&)> completeAction) {
    co_await ShelfInteraction();
    co_await CashboxInteraction();
    co_await LeaveInteraction();
    if (Backpack* stack = backpack.Get()) stack->Clear();
    if (completeAction) completeAction(*this);
}

// --- shelf phase ---

engine::Task<> Customer::ShelfInteraction() {
    customerState = Kestrova::CustomerState::ShelfInteraction;
    neededResourcesAmount = 1;
    targetShelf = shopManager ? shopManager->GetProductShelfByResourceType(orderResourceType) : nullptr;
    targetPoint.Reset();
    if (targetShelf) {
        targetPoint = targetShelf->TargetPoints().GetRandomPoint();
    } else if (heldShelf && heldPoint) {
        // Placed at the shelf's last free point by the spawner: it stays on that one.
        targetShelf = heldShelf;
        targetPoint = heldPoint;
    }
    if (!targetShelf || !targetPoint) {
        ReleaseStandPoints();
        co_return; // nothing to stand at: it leaves empty-handed
    }
    // Reserved before the walk starts, so the point is already taken while the customer is on its
    // way.
    targetShelf->TargetPoints().ReserveInteractPoint(*targetPoint);
    co_await Move(targetPoint);

    isCompleteShelfInteraction = false;
    isMovementProcess = false;
    interactionCoroutine = {};
    TryTakeResource();
    // TryTakeResource lowers the need as soon as a pickup starts, so the bubble appears only when
    // the shelf had nothing to take.
    if (neededResourcesAmount > 0) ShowOrderBubble(true);
    // Asked once without waiting for an event, since another shelf may already have stock and the
    // subscription below reports later changes only.
    ChangeShelf().Forget(*this);

    shelvesUpdateSubscription = shopManager->OnProductShelvesResourcesUpdate.SubscribeScoped(this, &Customer::OnShelvesUpdate);
    co_await engine::WaitUntil([this] { return isCompleteShelfInteraction; });
    // Ended before the points are released, so a later stock update cannot send the customer to
    // another shelf.
    shelvesUpdateSubscription.Reset();
    ShowOrderBubble(false);
    ReleaseStandPoints();
}

void Customer::TryTakeResource() {
    ProductsShelf* shelf = targetShelf.Get();
    if (neededResourcesAmount <= 0 || !shelf || !shelf->GetResourcesZone().HasResources()) return;
    const int target = neededResourcesAmount;
    // Lowered before the pickup starts: a need of 1 becomes 0 while target keeps the 1 to fetch. A
    // stock update during the pickup then finds no need and starts no second one.
    --neededResourcesAmount;
    interactionCoroutine = engine::StartRoutine(
        *this, AcceptingResourcesCoroutine(&shelf->GetResourcesZone(), target, false, [this] { CheckShelfComplete(); }));
}

// Called back from the pickup routine; it stops that routine and raises the flag ShelfInteraction
// waits for.
void Customer::CheckShelfComplete() {
    if (neededResourcesAmount != 0) return;
    interactionCoroutine.Stop();
    isCompleteShelfInteraction = true;
}

void Customer::OnShelvesUpdate(ResourceType type) {
    if (type == orderResourceType) ChangeShelf().Forget(*this);
}

engine::Task<> Customer::ChangeShelf() {
    // Updates that arrive during a walk between shelves are dropped. Nothing is lost, as the walk
    // ends with its own attempt to take the item.
    if (isMovementProcess || !shopManager) co_return;
    ProductsShelf* stocked = nullptr;
    if (!shopManager->TryGetProductShelfWithResources(stocked, orderResourceType)) co_return;
    if (stocked != targetShelf.Get() && stocked->TargetPoints().HasAvailablePoint()) {
        // The old point must be given back before the two targets change, because they are the
        // only record of it.
        if (targetShelf && targetPoint) targetShelf->TargetPoints().UnReserveInteractPoint(*targetPoint);
        targetShelf = stocked;
        targetPoint = stocked->TargetPoints().GetRandomPoint();
        stocked->TargetPoints().ReserveInteractPoint(*targetPoint);
        isMovementProcess = true;
        co_await Move(targetPoint);
        isMovementProcess = false;
    }
    // Also reached without a walk, when the stocked shelf is the current one or has no free point.
    // If the shelf has been emptied meanwhile, nothing is taken and the customer waits for the
    // next update.
    TryTakeResource();
}

// The point the spawner reserved goes with the customer's own.
void Customer::ReleaseStandPoints() {
    if (targetShelf && targetPoint) targetShelf->TargetPoints().UnReserveInteractPoint(*targetPoint);
    if (heldShelf && heldPoint) heldShelf->TargetPoints().UnReserveInteractPoint(*heldPoint);
    // Cleared because the customer is reused: a point left here would be unreserved again at the
    // end of its next visit.
    heldShelf.Reset();
    heldPoint.Reset();
}

void Customer::ShowOrderBubble(bool show) {
    CustomerOrderBubble* bubble = orderBubble.Get();
    if (!bubble) return;
    // The view is set before the bubble is switched on, so it does not appear with an earlier
    // order.
    if (show) bubble->SetView(orderResourceType);
    bubble->GetGameObject().SetActive(show);
}

// --- cashbox phase ---

engine::Task<> Customer::CashboxInteraction() {
    customerState = Kestrova::CustomerState::CashboxInteraction;
    // A customer without an item has nothing to pay for and skips the queue.
    if (GetResourcesAmountInBackpack() == 0) co_return;

    co_await WaitForCashbox();
    Cashbox* cashbox = targetCashbox.Get();
    queueIndex = cashbox->GetAvailableQueueIndex();
    // Set before the walk begins, because reaching place 0 clears it; set afterwards, it could
    // overwrite that result and leave the wait below without an end.
    isQueueInteraction = true;
    QueueWalk().Forget(*this);
    queueUpdateSubscription = cashbox->OnQueueUpdate.SubscribeScoped(this, &Customer::AdvanceQueue);
    co_await engine::WaitWhile([this] { return isQueueInteraction && targetCashbox; });
    // At the counter the index is 0, and another queue update would take it to -1.
    queueUpdateSubscription.Reset();
    if (!targetCashbox) co_return;

    isService = false;
    // Subscribed before Trade, so a service given during that call still reaches Pay.
    engine::Subscription payment = OnServiced.SubscribeScoped(this, &Customer::Pay);
    targetCashbox->Trade(*this);
    co_await engine::WaitUntil([this] { return isService || !targetCashbox; });
    payment.Reset();

    co_await engine::Delay(kLeaveCounterDelayMs);
    // Looked up again because the cashbox may have gone during the delay. Until here the customer
    // keeps its place at the counter.
    if (Cashbox* served = targetCashbox.Get()) served->UnOccupyPointByIndex(queueIndex);
}

// With every queue full the customer keeps its item and asks again each frame, until a
// place frees up (or a cashbox is bought).
engine::Task<> Customer::WaitForCashbox() {
    for (;;) {
        // Assigned on every pass, so a cashbox left from an earlier visit is never taken for a new
        // place.
        targetCashbox = shopManager ? shopManager->GetCashboxForQueue() : nullptr;
        if (targetCashbox) break;
        isWaitingForCashbox = true;
        co_await engine::NextFrame();
    }
    isWaitingForCashbox = false;
}

engine::Task<> Customer::QueueWalk() {
    Cashbox* cashbox = targetCashbox.Get();
    if (!cashbox) co_return;
    // Copied because AdvanceQueue can change queueIndex during the walk. A cancelled walk to place
    // 1 also returns here; reading the member, by then 0, it would report the counter reached too
    // early.
    const int index = queueIndex;
    engine::Transform& place = cashbox->GetPointByIndex(index);
    cashbox->OccupyPointByIndex(index);
    co_await Move(&place);
    if (index == 0) isQueueInteraction = false;
}

void Customer::AdvanceQueue() {
    Cashbox* cashbox = targetCashbox.Get();
    if (!cashbox) return;
    // The old place is freed before the index drops, say from 2 to 1; QueueWalk then occupies the
    // new one.
    cashbox->UnOccupyPointByIndex(queueIndex);
    --queueIndex;
    QueueWalk().Forget(*this);
}

// Adds one coin per unit of price, so a price of 3 gives three coins, or fewer if the manager runs
// out.
void Customer::Pay() {
    Cashbox* cashbox = targetCashbox.Get();
    MoneyResourcesZone* zone = cashbox ? cashbox->MoneyStorageZone() : nullptr;
    const int price = shopManager ? shopManager->GetProductPrice(orderResourceType) : 0;
    Mediator* mediator = Mediator::Instance();
    ResourcesManager* resources = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    if (zone && resources) {
        for (int i = 0; i < price; ++i) {
            Resource* coin = resources->GetResource(ResourceType::Money, ResourceGradeType::Default);
            if (!coin) break;
            zone->PlaceAtNextLanding(*coin);
            engine::Transform& coinTransform = coin->GetTransform();
            // Each coin starts at scale 0 and grows to full size in the money zone.
            coinTransform.SetLocalScale(engine::Vec3(0.f));
            engine::TweensOf(coinTransform).Scale(coinTransform, 1.f, kCoinGrowSeconds);
            zone->AddResource(*coin);
        }
    }
    // Set even when no coin could be placed; otherwise the customer would stand at the counter for
    // as long as the cashbox exists.
    isService = true;
}

// --- leave phase ---

engine::Task<> Customer::LeaveInteraction() {
    customerState = Kestrova::CustomerState::Leave;
    // Without an exit point the phase ends at once and the visit completes where the customer
    // stands.
    if (engine::Transform* exit = shopManager ? shopManager->GetCustomerCompletePoint() : nullptr) co_await Move(exit);
}

// --- walking ---

// A newer walk cancels this one, which then returns without stopping or turning.
engine::Task<> Customer::Move(engine::Ref<engine::Transform> target) {
    // Comes before the checks, so even a call without a target or agent cancels the walk in
    // progress.
    const engine::CancellationToken token = movementCancellationTokenSource.CancelAndReplace();
    engine::NavMeshAgent* navAgent = agent.Get();
    if (!target || !navAgent) co_return;
    // The idle tracker starts afresh; time left from the previous walk could end this one early.
    currentIdleTime = 0.f;
    lastPosition = GetTransform().Position();
    navAgent->SetDestination(target->Position());
    StartMove();
    while (!HasArrived() && !IsIdle()) {
        co_await engine::NextFrame();
        // Anything may have changed during the frame: a newer walk may own the agent by now, or
        // the agent or target may be gone.
        if (token.IsCancellationRequested() || !agent || !target) co_return;
    }
    StopMove();
    agent->ResetPath();
    const engine::Quat wanted = target->Rotation();
    // A full turn would take one second, so a turn of 90 degrees takes 0.25 s.
    const float duration = engine::math::Angle(GetTransform().Rotation(), wanted) / 360.f;
    engine::TweensOf(GetTransform()).Rotate(GetTransform(), wanted, duration).SetLink(GetGameObject());
    // Lasts as long as the turn, so the customer faces the right way when Move returns. The token
    // lets a newer walk cut it short.
    co_await Wait(engine::ToMilliseconds(duration), token).Completion();
}

bool Customer::HasArrived() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    // More than two corners means there is still a bend ahead, so a short distance alone is not
    // enough. Without a path this stays false, and the idle check ends the walk.
    return navAgent && navAgent->HasPath() && navAgent->PathCornerCount() <= 2 && navAgent->RemainingDistance() <= kArrivalDistance;
}

// Changes the tracker on each call, so it is meant to be called once per frame, as the loop in
// Move does.
bool Customer::IsIdle() {
    const engine::Vec3 position = GetTransform().Position();
    const engine::Vec3 step = position - lastPosition;
    // Compares the squared length, so a step shorter than 0.00001 units counts as standing still.
    if (glm::dot(step, step) < 1e-10f) {
        currentIdleTime += GetTime().deltaTime;
        if (currentIdleTime >= kMaxIdleTime) return true;
    } else {
        currentIdleTime = 0.f;
    }
    lastPosition = position;
    return false;
}

void Customer::Fields(engine::Archive& a) {
    Character::Fields(a);
    a("bottomClothes", bottomClothes);
    a("topClothes", topClothes);
    a("headClothes", headClothes);
    a("agent", agent);
    a("orderBubble", orderBubble);
}

} // namespace Kestrova
