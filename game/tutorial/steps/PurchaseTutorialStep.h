#pragma once
// Reveals a purchasable object (a department, a stand, any bought object) and waits until
// it is bought. The object is hidden from start-up; after runDelay it comes in with its
// purchase zone at nothing, the camera flies to the zone, the zone pops up and, when
// asked, a waypoint and an arrow point at it.
//
// An upgrade stand completes the step as soon as it is bought. Anything else completes it
// after its activation animation; the saved tutorial index counts this step as done from
// the purchase on, so a save taken during the animation resumes with the next step.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/tutorial/TutorialStepBase.h"

namespace Kestrova {

class PurchaseObjectBase;
class PurchaseZone;

class PurchaseTutorialStep : public TutorialStepBase {
public:
    // Scene path of the object to be bought ("Shop/Departments/IngotDepartment").
    std::string targetPurchaseObject;
    float runDelay = 0.f;
    bool withTutorialIndicators = true;
    // Shown with the indicators; none when empty.
    std::string hint;

    bool IsValid() const override { return true; }
    void Prepare(bool isComplete) override;
    void Run() override;
    std::string CheckTargets() const override;
    void ResolveTargets() override;

    // The zone Run found: the first direct child of the object that carries one.
    PurchaseZone* TargetPurchaseZone() const { return targetPurchaseZone.Get(); }

    void Fields(engine::Archive& a) override;

private:
    static PurchaseZone* FindPurchaseZone(const PurchaseObjectBase& object);
    engine::Task<> Reveal();
    void SetTutorialView();
    void TargetPurchasedListener();
    engine::Task<> CompleteAfterActivation();

    engine::Ref<PurchaseObjectBase> purchaseObject;
    engine::Ref<PurchaseZone> targetPurchaseZone;
    engine::Subscription purchased;
    bool isPurchased = false;
};

} // namespace Kestrova
