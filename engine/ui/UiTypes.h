#pragma once
namespace engine {

class TypeRegistry;

// Canvas, RectTransform, CanvasGroup, Image, Text, Button, Slider, WaypointIndicator and
// the UiSpriteSheet asset.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace engine
