/*
 * Moves a buyable object between its unbought and bought states. SetupPurchaseState starts it
 * closed, then either brings it in free of charge or hands its saved progress to the purchase
 * zone. The zone calls back ActivateImmediate for an offer already paid, or Activate when the last
 * coin lands. Both switch the looks through SwitchActivity and run the subclass's own logic.
 */
#include "game/productions/purchases/PurchaseObjectBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "engine/visual/TextLabel.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/FeedbackManager.h"
#include "game/productions/purchases/PurchaseZone.h"

namespace Kestrova {

void PurchaseObjectBase::Awake() { FindParts(); }

// The first 3D text on the object or below it; the purchase zone of the first direct child
// that carries one.
void PurchaseObjectBase::FindParts() {
    // The search runs once, whichever of Awake and SetupPurchaseState comes first, so set-up does
    // not depend on Awake having run.
    if (partsFound) return;
    partsFound = true;
    zoneNameText = GetComponentInChildren<engine::TextLabel>(true);
    purchaseZone.Reset();
    for (engine::Transform* child : GetTransform().Children()) {
        if (auto* zone = child->GetGameObject().GetComponent<Kestrova::PurchaseZone>()) {
            purchaseZone = zone;
            break;
        }
    }
}

void PurchaseObjectBase::SetupPurchaseState() {
    FindParts();
    SwitchActivity(false).Forget(*this);
    isActive = false;
    if (!purchaseZone) {
        SwitchActivity(true).Forget(*this);
        ActivateImmediateLogic();
        isActive = true;
        return;
    }
    Mediator* mediator = Mediator::Instance();
    PlayerDB* playerDB = mediator ? mediator->Get<PlayerDB>() : nullptr;
    if (!playerDB) {
        engine::Log::Error("Purchasable {}: no player record; its offer stays closed", GetGameObject().Name());
        return;
    }
    const std::string id = GetId();
    // A saved entry keeps its own price: a later change of the configured price does not reach it.
    if (!playerDB->purchaseData.ContainsKey(id))
        playerDB->purchaseData.Add(id, PurchaseData{purchasableData.purchasePrice, purchasableData.purchasePrice});
    // The zone keeps a pointer to this entry and changes it in place, so the entry must stay put
    // while the zone is in use. With nothing left to pay, ActivateImmediate runs before this call
    // returns.
    purchaseZone->Setup(*this, purchasableData, *playerDB->purchaseData.Find(id));
}

engine::Task<> PurchaseObjectBase::SwitchActivity(bool isActive) {
    if (purchaseZone) purchaseZone->GetGameObject().SetActive(false);
    if (zeroLevelView) zeroLevelView->SetActive(!isActive);
    if (view) view->SetActive(isActive);
    if (isActive) co_await engine::Delay(500);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(isActive);
}

engine::Task<> PurchaseObjectBase::Activate() {
    Mediator* mediator = Mediator::Instance();
    if (auto* feedback = mediator ? mediator->Get<FeedbackManager>() : nullptr) feedback->Action(ActionType::EntityPurchase, -1.f);
    // Not awaited: the 500 ms before the collider comes on run alongside the subclass's animation
    // instead of delaying it.
    SwitchActivity(true).Forget(*this);
    isActivateAnimationProcess = true;
    OnPurchased.Invoke();
    co_await ActivateLogic();
    isActivateAnimationProcess = false;
    isActive = true;
}

void PurchaseObjectBase::ActivateImmediate() {
    SwitchActivity(true).Forget(*this);
    ActivateImmediateLogic();
    isActive = true;
}

void PurchaseObjectBase::Deactivate() {
    SwitchActivity(false).Forget(*this);
    isActive = false;
}

engine::Task<> PurchaseObjectBase::PunchScale(engine::Transform& target) {
    engine::Tweens& tweens = engine::TweensOf(target);
    constexpr engine::Ease linear = engine::Ease::Linear;
    target.SetLocalScale(engine::Vec3(0.f));
    engine::Sequence sequence = tweens.NewSequence();
    // Append opens the next step and Join runs beside it: the height reaches 1 within the first
    // 0.3 s, while width and depth swing through 1.65, 0.9 and 1.25 before settling at 1.
    sequence.Append(tweens.ScaleY(target, 1.f, 0.3f).SetEase(linear))
        .Join(tweens.ScaleX(target, 1.65f, 0.3f).SetEase(linear))
        .Join(tweens.ScaleZ(target, 1.65f, 0.3f).SetEase(linear))
        .Append(tweens.ScaleX(target, 0.9f, 0.2f).SetEase(linear))
        .Join(tweens.ScaleZ(target, 0.9f, 0.2f).SetEase(linear))
        .Append(tweens.ScaleX(target, 1.25f, 0.15f).SetEase(linear))
        .Join(tweens.ScaleZ(target, 1.25f, 0.15f).SetEase(linear))
        .Append(tweens.ScaleX(target, 1.f, 0.1f).SetEase(linear))
        .Join(tweens.ScaleZ(target, 1.f, 0.1f).SetEase(linear));
    sequence.SetEase(linear).SetTarget(&target);
    co_await sequence;
}

// The object's name is the save key: renaming the object detaches it from its saved progress, and
// two objects with one name would share a single entry.
std::string PurchaseObjectBase::GetId() const { return GetGameObject().Name(); }

void PurchaseObjectBase::Fields(engine::Archive& a) {
    a("purchasableData", purchasableData);
    a("zeroLevelView", zeroLevelView);
    a("view", view);
}

} // namespace Kestrova
