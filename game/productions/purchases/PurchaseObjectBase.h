#pragma once
// Everything the player buys in the yard: an object with a look for not yet bought, a look
// for bought and, as a direct child, the purchase zone that sells it. Without a purchase
// zone the object is free and always there. The progress of the offer lives in the player
// record under GetId(), so a half-paid offer stays half-paid and a bought object comes back
// bought (without its animation) after a restart.
//
// A subclass calls SetupPurchaseState at the end of its own set-up and brings itself in
// with ActivateLogic (animated, after a purchase) or ActivateImmediateLogic.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/IPurchasable.h"
#include "game/abstract/PurchasableData.h"

namespace engine {
class TextLabel;
}

namespace Kestrova {

class PurchaseZone;

class PurchaseObjectBase : public engine::Component, public IPurchasable {
public:
    // Raised during Activate, before the subclass's own activation logic.
    engine::Event<> OnPurchased;

    void Awake() override;

    // IPurchasable
    engine::GameObject& GetPurchasableObject() override { return GetGameObject(); }
    const Kestrova::PurchasableData& PurchasableData() const override { return purchasableData; }
    void Deactivate() override;
    engine::Task<> Activate() override;
    void ActivateImmediate() override;

    void SetupPurchaseState();
    // Looks first, the collider 500 ms later when switching on; off is immediate.
    engine::Task<> SwitchActivity(bool isActive);
    // The appearance animation: from nothing, a stretched squash that settles in 0.75 s.
    engine::Task<> PunchScale(engine::Transform& target);
    void SetPurchaseData(const Kestrova::PurchasableData& data) { purchasableData = data; }

    bool IsActivateAnimationProcess() const { return isActivateAnimationProcess; }
    bool IsActive() const { return isActive; }
    engine::GameObject* ZeroLevelView() const { return zeroLevelView.Get(); }
    engine::GameObject* View() const { return view.Get(); }
    engine::TextLabel* ZoneNameText() const { return zoneNameText.Get(); }
    Kestrova::PurchaseZone* GetPurchaseZone() const { return purchaseZone.Get(); }

    void Fields(engine::Archive& a) override;

protected:
    virtual engine::Task<> ActivateLogic() = 0;
    virtual void ActivateImmediateLogic() = 0;
    // The key of the offer's progress in the player record; unique among purchasable objects.
    virtual std::string GetId() const;

    Kestrova::PurchasableData purchasableData;
    engine::Ref<engine::GameObject> zeroLevelView;
    engine::Ref<engine::GameObject> view;

private:
    void FindParts();

    engine::Ref<engine::TextLabel> zoneNameText;
    engine::Ref<Kestrova::PurchaseZone> purchaseZone;
    bool partsFound = false;
    bool isActivateAnimationProcess = false;
    bool isActive = false;
};

} // namespace Kestrova
