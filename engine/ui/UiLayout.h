#pragma once
// The layout pass: walks every root canvas's tree in draw order, places each rectangle,
// writes the results into the RectTransforms and lists the graphics as UiElements.
#include <vector>

#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;

class UiLayout {
public:
    // `canvases` in draw order. Returns the index of the first screen-space element.
    static std::size_t Run(const std::vector<Canvas*>& canvases, Vec2 screenSize, int pass, std::vector<UiElement>& out);
};

} // namespace engine
