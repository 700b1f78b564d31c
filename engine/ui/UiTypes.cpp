/*
 * Binds the UI component classes to string names in the registry passed in, and one asset class
 * through a separate call. Each string repeats its C++ class name exactly. The function keeps no
 * state of its own, so the result lives wholly in that registry.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/WaypointIndicator.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<Image>("Image");
    registry.RegisterComponent<Text>("Text");
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<Slider>("Slider");
    registry.RegisterComponent<WaypointIndicator>("WaypointIndicator");
    registry.RegisterAsset<UiSpriteSheet>("UiSpriteSheet");
}

} // namespace engine
