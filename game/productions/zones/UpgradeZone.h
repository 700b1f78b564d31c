#pragma once
// A stand bought like any purchasable object that, once bought, opens its upgrade screen
// while the player stands in it and closes it when the player leaves. Buying it opens the
// screen at once for the player who just paid; the purchase completes (score, save) only
// after that screen has closed.
//
// The screens come from the screens manager through UpgradeScreens, filled where the
// screens are registered:
//
//   UpgradeZone::DefaultScreens().open = [](const std::string& screenClass) -> engine::GameObject* {...};
//   UpgradeZone::DefaultScreens().close = [](engine::GameObject& screen) {...};
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/abstract/IUpgradeZone.h"
#include "game/abstract/StandStillInteractable.h"
#include "game/abstract/UpgradeZoneType.h"
#include "game/mining/shop/IShopObject.h"
#include "game/productions/purchases/PurchaseObjectBase.h"

namespace Kestrova {

struct UpgradeScreens {
    // Opens a new screen of the named class: its scene object, or nothing when none is configured.
    std::function<engine::GameObject*(const std::string& screenClass)> open;
    // Closes an open screen (it destroys itself, at once or after its animation).
    std::function<void(engine::GameObject& screen)> close;
};

// The screen class a stand of that type opens; empty for Unknown.
std::string UpgradeScreenClass(UpgradeZoneType type);

class UpgradeZone : public PurchaseObjectBase, public IShopObject, public IUpgradeZone, public StandStillInteractable {
public:
    engine::Event<> OnStartInteract;
    engine::Event<> OnStopInteract;

    // What every new zone starts with (copied at construction).
    static UpgradeScreens& DefaultScreens();
    UpgradeScreens& Screens() { return screens; }

    // IShopObject: by the shop controller's set-up.
    void Setup() override { SetupPurchaseState(); }

    // IUpgradeZone
    void Interact() override;
    void StopInteract() override;

    // The screen this zone opened while it is open; a screen that closed itself reads as nothing.
    engine::GameObject* CurrentUpgradeScreen() const { return currentUpgradeScreen.Get(); }
    UpgradeZoneType GetUpgradeZoneType() const { return upgradeZoneType; }
    void SetUpgradeZoneType(UpgradeZoneType type) { upgradeZoneType = type; }

    // IInteractable: the player must stop in it.
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<> ActivateLogic() override;
    void ActivateImmediateLogic() override {}

private:
    UpgradeZoneType upgradeZoneType = UpgradeZoneType::Unknown;
    engine::Ref<engine::GameObject> currentUpgradeScreen;
    UpgradeScreens screens = DefaultScreens();
};

} // namespace Kestrova
