/*
 * Runs the gem step as one chain of coroutines. ResolveTargets fills two Refs, CheckTargets vets
 * them, and Run either completes at once or starts RunSubSteps, which awaits each part in turn.
 * The waiting parts suspend on flags set by event subscriptions held in their own frames, so a
 * subscription ends with its coroutine. Objects of the scene can vanish during a wait, which is
 * why Refs are tested again afterwards.
 */
#include "game/tutorial/steps/GemTutorialStep.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/GrinderOutputGroup.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Fabricator.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/tutorial/steps/GrinderOutputs.h"
#include "game/tutorial/steps/StepMotions.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

namespace {

constexpr int kRevealWaitMilliseconds = 500;
constexpr float kZoneGrowSeconds = 0.4f;
constexpr int kShotSettleMilliseconds = 500;
constexpr float kGemJumpPower = 0.25f;
constexpr float kGemJumpSeconds = 0.75f;
// The length of the jump once more, in the unit Delay takes: 0.75 s is 750 ms. Change both
// together, or the gem is handed to the zone before it has landed or well after.
constexpr int kGemJumpMilliseconds = 750;
constexpr int kShotEndMilliseconds = 250;

void SetShown(engine::Transform* transform, bool shown) {
    if (transform) transform->GetGameObject().SetActive(shown);
}

} // namespace

const GrinderOutputGroup* GemTutorialStep::GemOutputGroup() { return GrinderOutputGroupFor(ResourceRaceType::Gem); }

void GemTutorialStep::ResolveTargets() {
    recyclingCamera = FindSceneTarget<engine::VirtualCamera>(mineEntranceCamera);
    gemDepartment = FindSceneTarget<SalesDepartment>(gemSalesDepartment);
}

// The order matters, as later checks dereference what earlier ones found. Prepare relies on an
// empty answer to use gemDepartment without a test of its own.
std::string GemTutorialStep::CheckTargets() const {
    if (gemSalesDepartment.empty()) return "gemSalesDepartment is not set";
    const SalesDepartment* department = gemDepartment.Get();
    if (!department) return "no sales department at '" + gemSalesDepartment + "'";
    const std::string name = "its department " + gemSalesDepartment;
    if (!department->Fabricator() || !department->Fabricator()->OutputResourcesZone())
        return name + " has no fabricator with an output zone";
    if (!department->TradingZone()) return name + " has no trading zone";
    if (mineEntranceCamera.empty()) return "mineEntranceCamera is not set";
    if (!recyclingCamera) return "no virtual camera at '" + mineEntranceCamera + "'";
    if (!TutorialService<Grinder>()) return "the scene has no grinder";
    if (!GemOutputGroup()) return "the grinder has no output zone for gems";
    return {};
}

void GemTutorialStep::Prepare(bool isComplete) {
    // A refused step completes as soon as it runs and reveals nothing, so a department hidden here
    // would stay hidden.
    if (isComplete || !CheckTargets().empty()) return;
    gemDepartment->GetGameObject().SetActive(false);
}

PurchaseZone* GemTutorialStep::DepartmentPurchaseZone() const {
    const SalesDepartment* department = gemDepartment.Get();
    // The argument extends the search to inactive objects, which is needed because Prepare has
    // hidden the department.
    return department ? department->GetComponentInChildren<PurchaseZone>(true) : nullptr;
}

bool GemTutorialStep::SkipsGemIntroduction() const {
    const PurchaseZone* zone = DepartmentPurchaseZone();
    // A zone is only returned for a live department, so gemDepartment can be dereferenced once the
    // zone is known to exist.
    if (!zone || gemDepartment->IsActive()) return true;
    // An offered zone with progress 0 still gets the introduction; with progress 0.3 it does not.
    return zone->IsActive() && zone->GetPurchaseProgress() > 0.f;
}

// Does nothing without a press and treats each zone as optional, because the unlocking call comes
// after many waits, when the department may be gone.
void GemTutorialStep::LockPressZones(bool locked) const {
    const SalesDepartment* department = gemDepartment.Get();
    const Fabricator* press = department ? department->Fabricator() : nullptr;
    if (!press) return;
    if (ResourcesZone* input = press->RecyclingResourcesZone()) input->IsLockForStaffTarget = locked;
    if (ResourcesZone* output = press->OutputResourcesZone()) output->IsLockForStaffTarget = locked;
}

void GemTutorialStep::Run() {
    if (!CheckTargets().empty()) {
        CompleteTutorialStep();
        return;
    }
    // Taken before the first wait and released at the end of RunSubSteps, so the lock spans all
    // the parts.
    LockPressZones(true);
    RunSubSteps().Forget(*this);
}

engine::Task<> GemTutorialStep::RunSubSteps() {
    if (!SkipsGemIntroduction()) {
        co_await WaitGem();
        co_await WaitSwitchShopGameMode();
        co_await FocusOnGemRecycling();
    }
    // These parts run even when the introduction is skipped. With the department already bought
    // the purchase returns early, but the pick-up still waits for a new one.
    co_await PurchaseSalesDepartment();
    co_await WaitGemPickUp();
    co_await FocusOnTruck();
    CompleteTutorialStep();
    // After the completion: the next step has started, and a removed tutorial is removed
    // only at the end of the frame.
    LockPressZones(false);
}

engine::Task<> GemTutorialStep::WaitGem() {
    const GrinderOutputGroup* group = GemOutputGroup();
    ResourcesZone* output = group ? group->outputResourcesZone.Get() : nullptr;
    // A gem already lying in the zone counts as arrived: its event has passed, and waiting for
    // another could hold the step up.
    if (!output || output->GetContainsAmount() > 0) co_return;
    Grinder* grinder = TutorialService<Grinder>();
    const ResourcesManager* resources = TutorialService<ResourcesManager>();
    if (!grinder || !resources) co_return;
    // Declared before the subscription that writes it by reference, so the handler is gone before
    // the flag is when the frame is torn down.
    bool gemArrived = false;
    engine::Subscription added = grinder->OnAddedResource.SubscribeScoped([&](ResourceType type) {
        if (resources->IsConsistentResource(type, ResourceRaceType::Gem)) gemArrived = true;
    });
    co_await engine::WaitUntil([&] { return gemArrived; });
}

engine::Task<> GemTutorialStep::WaitSwitchShopGameMode() {
    GameModeSwitcher* switcher = TutorialService<GameModeSwitcher>();
    if (!switcher || switcher->IsCurrentShopMode()) co_return;
    // Gems reaching the zone meanwhile stay out of sight until the recycling shot.
    if (const GrinderOutputGroup* group = GemOutputGroup())
        if (ResourcesZone* output = group->outputResourcesZone.Get()) SetShown(output->GetResourceReceiveRootPoint(), false);
    bool arrived = false;
    engine::Subscription completed = switcher->OnCompleteSwitchToShopGameMode.SubscribeScoped([&] { arrived = true; });
    co_await engine::WaitUntil([&] { return arrived; });
}

engine::Task<> GemTutorialStep::FocusOnGemRecycling() {
    const GrinderOutputGroup* group = GemOutputGroup();
    engine::Ref<ResourcesZone> output = group ? group->outputResourcesZone.Get() : nullptr;
    engine::Ref<engine::Transform> outPoint = group ? group->resourceOutPoint.Get() : nullptr;
    engine::VirtualCamera* camera = recyclingCamera.Get();
    if (!output || !camera) co_return;
    engine::Ref<engine::Transform> rootPoint = output->GetResourceReceiveRootPoint();
    // Repeated here because WaitSwitchShopGameMode returns before its own hiding when the player
    // is already in shop mode.
    SetShown(rootPoint.Get(), false);
    // WaitGem may have ended on a gem that had only entered the grinder, so the zone can still be
    // empty. A lost zone ends the wait too, which would otherwise never finish.
    co_await engine::WaitUntil([&] { return !output || output->HasResources(); });
    if (!output) co_return;

    // Nothing suspends between the wait and this line, so HasResources still holds and the result
    // is used without a null test.
    engine::Ref<Resource> gem = output->GetResource();
    engine::Transform& gemTransform = gem->GetTransform();
    // Done while the root is still hidden, so the move is not seen and the jump starts at the
    // grinder's way out.
    if (outPoint) gemTransform.SetPosition(outPoint->Position());

    engine::Ref<engine::Transform> rememberedFollow = camera->follow;
    // The camera is altered only for this shot: a field of view of 40 becomes 35 here and 40 again
    // afterwards, and the follow target is put back with it.
    const float rememberedFieldOfView = camera->fieldOfView;
    camera->fieldOfView = rememberedFieldOfView - kRecyclingShotFieldOfViewCut;
    camera->SetFollow(&output->GetTransform());
    camera->GetGameObject().SetActive(true);
    co_await engine::Delay(kShotSettleMilliseconds);

    SetShown(rootPoint.Get(), true);
    // gemTransform is a plain reference, so it may be used only while the gem's Ref is still set.
    if (gem && output) {
        engine::Tweens& tweens = engine::TweensOf(gemTransform);
        tweens.LocalJump(gemTransform, output->GetResourceReceivePosition(*gem), kGemJumpPower, 1, kGemJumpSeconds);
        tweens.LocalRotate(gemTransform, output->GetResourceReceiveRotation(*gem), kGemJumpSeconds);
    }
    co_await engine::Delay(kGemJumpMilliseconds);
    co_await engine::Delay(kShotEndMilliseconds);

    // Read through the Ref again, as the camera may have gone during the delays. It is switched
    // off before its settings are put back.
    if (engine::VirtualCamera* shot = recyclingCamera.Get()) {
        shot->GetGameObject().SetActive(false);
        shot->SetFollow(rememberedFollow.Get());
        shot->fieldOfView = rememberedFieldOfView;
    }
    // Reached 1000 ms after the jump began (750 + 250), so the zone takes over a gem that has
    // finished moving.
    if (gem && output) {
        output->AddResource(*gem);
        output->ApplyAddResource(*gem);
    }
}

engine::Task<> GemTutorialStep::PurchaseSalesDepartment() {
    SalesDepartment* department = gemDepartment.Get();
    if (!department) co_return;
    // Must precede the search below, which unlike DepartmentPurchaseZone does not ask for inactive
    // objects.
    department->GetGameObject().SetActive(true);
    engine::Ref<PurchaseZone> zone = department->GetComponentInChildren<PurchaseZone>();
    // With no open offer there is no purchase to wait for, so the truck is switched on directly.
    if (!zone || !zone->IsActive()) {
        department->SwitchTruckActivity(true);
        co_return;
    }
    // Listens before the reveal and the camera shot, so a purchase made during them is noticed;
    // otherwise the last wait would never end.
    bool purchased = false;
    engine::Subscription bought = department->OnPurchased.SubscribeScoped([&] { purchased = true; });

    engine::Transform& zoneTransform = zone->GetTransform();
    // Shrunk before the delay, so the zone stays invisible until PopIn grows it after the camera
    // has arrived.
    zoneTransform.SetLocalScale(engine::Vec3(0.f));
    co_await engine::Delay(kRevealWaitMilliseconds);
    if (!zone) co_return;
    co_await FocusShot(zoneTransform);
    if (!zone) co_return;
    co_await PopIn(zoneTransform, kZoneGrowSeconds);

    // When the player cannot pay yet, the camera comes back to the zone once the coins are there.
    engine::Subscription coins;
    PlayerDB* playerDB = TutorialService<PlayerDB>();
    // Reads the price afresh on each call, so a part payment lowers the amount needed. A lost zone
    // or absent data gives 0.
    const auto remainingPrice = [zone] {
        const PurchaseZone* offer = zone.Get();
        const PurchaseData* data = offer ? offer->GetPurchaseData() : nullptr;
        return data ? data->remainingPrice : 0;
    };
    // With 50 left to pay and 30 coins the handler is installed; a change to 45 is ignored, and
    // one to 50 ends the listening and films the zone.
    if (playerDB && zone && playerDB->moneyAmount.Value() < remainingPrice()) {
        coins = playerDB->moneyAmount.OnValueChanged.SubscribeScoped([&, zone](int amount) {
            if (amount < remainingPrice()) return;
            coins.Reset();
            if (PurchaseZone* offer = zone.Get()) FocusShot(offer->GetTransform()).Forget(*offer);
        });
    }
    co_await engine::WaitUntil([&] { return purchased; });
}

engine::Task<> GemTutorialStep::WaitGemPickUp() {
    const SalesDepartment* department = gemDepartment.Get();
    const Fabricator* press = department ? department->Fabricator() : nullptr;
    ResourcesZone* output = press ? press->OutputResourcesZone() : nullptr;
    if (!output) co_return;
    bool taken = false;
    // Only a send from now on counts. The press's zones are still locked for staff, so that movers
    // do not bring it about.
    engine::Subscription sent = output->OnSentResource.SubscribeScoped([&] { taken = true; });
    co_await engine::WaitUntil([&] { return taken; });
}

engine::Task<> GemTutorialStep::FocusOnTruck() {
    const SalesDepartment* department = gemDepartment.Get();
    if (Kestrova::TradingZone* trading = department ? department->TradingZone() : nullptr)
        co_await FocusShot(trading->GetTransform());
}

void GemTutorialStep::Fields(engine::Archive& a) {
    a("mineEntranceCamera", mineEntranceCamera);
    a("gemSalesDepartment", gemSalesDepartment);
}

} // namespace Kestrova
