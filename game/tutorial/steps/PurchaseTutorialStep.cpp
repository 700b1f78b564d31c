/*
 * Hides a purchasable object until its step runs, reveals it together with its purchase zone and
 * follows the purchase through to completion. ResolveTargets must come before Prepare and Run,
 * which work on the reference it stores. Run starts two strands that meet in isPurchased: the
 * Reveal coroutine and the purchase listener, whichever gets there first.
 */
#include "game/tutorial/steps/PurchaseTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/localdb/PlayerDB.h"
#include "game/productions/purchases/PurchaseObjectBase.h"
#include "game/productions/purchases/PurchaseZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/tutorial/steps/StepMotions.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

namespace {
constexpr float kZoneGrowSeconds = 0.4f;
}

// Looks at direct children only and takes the first match in child order; a zone nested deeper is
// not found, which CheckTargets reports.
PurchaseZone* PurchaseTutorialStep::FindPurchaseZone(const PurchaseObjectBase& object) {
    for (engine::Transform* child : object.GetTransform().Children())
        if (auto* zone = child->GetGameObject().GetComponent<PurchaseZone>()) return zone;
    return nullptr;
}

void PurchaseTutorialStep::ResolveTargets() { purchaseObject = FindSceneTarget<PurchaseObjectBase>(targetPurchaseObject); }

std::string PurchaseTutorialStep::CheckTargets() const {
    if (targetPurchaseObject.empty()) return "targetPurchaseObject is not set";
    const PurchaseObjectBase* object = purchaseObject.Get();
    if (!object) return "no purchasable object at '" + targetPurchaseObject + "'";
    if (!FindPurchaseZone(*object)) return "its object " + targetPurchaseObject + " has no purchase zone among its direct children";
    return {};
}

void PurchaseTutorialStep::Prepare(bool isComplete) {
    // A misconfigured object stays visible, and since CheckTargets also reports an unresolved one,
    // the dereference below has a target.
    if (isComplete || !CheckTargets().empty()) return;
    purchaseObject->GetGameObject().SetActive(false);
}

void PurchaseTutorialStep::Run() {
    PurchaseObjectBase* object = purchaseObject.Get();
    targetPurchaseZone = object ? FindPurchaseZone(*object) : nullptr;
    if (!targetPurchaseZone) {
        CompleteTutorialStep();
        return;
    }
    // Bought before a restart that kept this step current: nothing left to wait for.
    if (object->IsActive()) {
        // Prepare may have deactivated the object, so a bought one has to be switched on again
        // before the step ends.
        object->GetGameObject().SetActive(true);
        CompleteTutorialStep();
        return;
    }
    // Subscribed before the reveal's delay, so a purchase during the delay or the camera flight is
    // noticed too.
    purchased = object->OnPurchased.SubscribeScoped(this, &PurchaseTutorialStep::TargetPurchasedListener);
    Reveal().Forget(*this);
}

engine::Task<> PurchaseTutorialStep::Reveal() {
    co_await engine::Delay(StepDelayMilliseconds(runDelay));
    PurchaseObjectBase* object = purchaseObject.Get();
    PurchaseZone* zone = targetPurchaseZone.Get();
    if (!object || !zone || isPurchased) co_return;
    object->GetGameObject().SetActive(true);
    engine::Transform& zoneTransform = zone->GetTransform();
    // Scaled to nothing before the camera starts, so the zone isn't seen at full size until PopIn
    // grows it.
    zoneTransform.SetLocalScale(engine::Vec3(0.f));
    co_await FocusShot(zoneTransform);
    // The indicators follow the whole pop: 0.4 s of growth plus 0.15 s of settling, 0.55 s in all.
    // The callback uses this step, hence the link to it.
    PopIn(zoneTransform, kZoneGrowSeconds).OnComplete([this] { SetTutorialView(); }).SetLink(*this);
}

void PurchaseTutorialStep::SetTutorialView() {
    // Without indicators the hint is left out as well, since both are shown from here.
    if (!withTutorialIndicators || isPurchased) return;
    PurchaseZone* zone = targetPurchaseZone.Get();
    if (!zone) return;
    ShowIndicators(zone->GetTransform());
    SpawnHint(hint);
}

void PurchaseTutorialStep::TargetPurchasedListener() {
    isPurchased = true;
    purchased.Reset();
    RemoveIndicators();
    // A destroyed object fails the cast too and takes the waiting path, where the wait condition
    // is false from the start.
    if (dynamic_cast<UpgradeZone*>(purchaseObject.Get())) {
        CompleteTutorialStep();
        return;
    }
    CompleteAfterActivation().Forget(*this);
}

// The record counts the step as done at once (the bought object restores itself as bought),
// and keeps it so: the manager's advance at the completion leaves the index where it is.
engine::Task<> PurchaseTutorialStep::CompleteAfterActivation() {
    if (PlayerDB* playerDB = TutorialService<PlayerDB>()) ++playerDB->tutorialIndex;
    co_await engine::WaitWhile([this] {
        // Read anew on each poll, so an object destroyed during its animation ends the wait
        // instead of leaving a dangling pointer.
        const PurchaseObjectBase* object = purchaseObject.Get();
        return object && object->IsActivateAnimationProcess();
    });
    CompleteTutorialStep();
}

void PurchaseTutorialStep::Fields(engine::Archive& a) {
    a("targetPurchaseObject", targetPurchaseObject);
    a("runDelay", runDelay);
    a("withTutorialIndicators", withTutorialIndicators);
    a("hint", hint);
}

} // namespace Kestrova
