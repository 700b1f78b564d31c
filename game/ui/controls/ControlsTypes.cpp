/*
 * Enters the small interface components and the debug cheats in the engine's type registry, one
 * call per class. The string passed with a class is the name it is registered under, and here it
 * equals the class name.
 */
#include "game/ui/controls/ControlsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/cheats/CheatBlurUiButton.h"
#include "game/ui/cheats/CheatMoneyButton.h"
#include "game/ui/cheats/CheatNextMineButton.h"
#include "game/ui/controls/CustomerOrderBubble.h"
#include "game/ui/controls/PriceView.h"
#include "game/ui/controls/ProgressBarSlider.h"
#include "game/ui/controls/ResourcesZoneCounter.h"
#include "game/ui/controls/RotatorToCamera.h"

namespace Kestrova {

void RegisterControlsTypes(engine::TypeRegistry& registry) {
    // The type argument and the string must name the same class; the compiler cannot check that
    // the text matches, so a renamed class needs both changed.
    registry.RegisterComponent<PriceView>("PriceView");
    registry.RegisterComponent<ProgressBarSlider>("ProgressBarSlider");
    registry.RegisterComponent<RotatorToCamera>("RotatorToCamera");
    registry.RegisterComponent<CustomerOrderBubble>("CustomerOrderBubble");
    registry.RegisterComponent<ResourcesZoneCounter>("ResourcesZoneCounter");
    registry.RegisterComponent<CheatBlurUiButton>("CheatBlurUiButton");
    registry.RegisterComponent<CheatMoneyButton>("CheatMoneyButton");
    registry.RegisterComponent<CheatNextMineButton>("CheatNextMineButton");
}

} // namespace Kestrova
