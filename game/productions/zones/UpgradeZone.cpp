/*
 * Opens and closes the upgrade screen that belongs to a stand's type, through the two callbacks in
 * its UpgradeScreens. The reference to the open screen is the shared state: it blocks a second
 * opening, tells StopInteract what to close, and holds the purchase in ActivateLogic until it
 * reads as nothing.
 */
#include "game/productions/zones/UpgradeZone.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"

namespace Kestrova {

std::string UpgradeScreenClass(UpgradeZoneType type) {
    switch (type) {
    case UpgradeZoneType::StaffUpgrade: return "StaffUpgradeScreen";
    case UpgradeZoneType::DevicesUpgrade: return "DevicesUpgradeScreen";
    case UpgradeZoneType::ProductsUpgrade: return "ProductsUpgradeScreen";
    case UpgradeZoneType::PlayerUpgrade: return "PlayerUpgradeScreen";
    case UpgradeZoneType::Unknown: break;
    }
    return {};
}

UpgradeScreens& UpgradeZone::DefaultScreens() {
    static UpgradeScreens defaults;
    return defaults;
}

// A second Interact while the screen is open opens nothing more.
void UpgradeZone::Interact() {
    if (currentUpgradeScreen) return;
    const std::string screenClass = UpgradeScreenClass(upgradeZoneType);
    if (!screenClass.empty() && screens.open) currentUpgradeScreen = screens.open(screenClass);
    // Raised even when no screen opened, as with the Unknown type, whose class name is empty.
    OnStartInteract.Invoke();
}

void UpgradeZone::StopInteract() {
    if (engine::GameObject* screen = currentUpgradeScreen.Get(); screen && screens.close) screens.close(*screen);
    // Cleared without waiting for a closing animation, so the zone can open a new screen straight
    // away.
    currentUpgradeScreen.Reset();
    OnStopInteract.Invoke();
}

engine::Task<> UpgradeZone::ActivateLogic() {
    if (engine::GameObject* bought = View()) co_await PunchScale(bought->GetTransform());
    Interact();
    // Ends through StopInteract or when the screen destroys itself; with no screen opened there is
    // nothing to wait for.
    co_await engine::WaitUntil([this] { return !currentUpgradeScreen; });
}

void UpgradeZone::Fields(engine::Archive& a) {
    PurchaseObjectBase::Fields(a);
    a("upgradeZoneType", upgradeZoneType);
}

} // namespace Kestrova
