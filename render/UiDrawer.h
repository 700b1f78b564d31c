#pragma once
// Draws the game's interface model through a Dear ImGui draw list (filled polygons and
// text, no ImGui widgets), in screen pixels with the origin at the top left:
//   - the UiSystem's draw list (images with fills, text with inline sprites, buttons and
//     sliders, faded by their canvas groups, world-space canvases already projected
//     through the camera, waypoint markers), then
//   - the on-screen joysticks that are in use, on top.
#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/ui/SpriteTable.h"
#include "engine/ui/UiDrawList.h"

struct ImDrawList;

namespace render {

class FontAtlas;

void DrawUi(ImDrawList& drawList, engine::World& world, glm::vec2 screenSize, const FontAtlas& fonts);

// The parts, for tools and tests.
void DrawUiList(ImDrawList& drawList, const engine::UiDrawList& list, const engine::SpriteTable& sprites, const FontAtlas& fonts);
void DrawJoysticks(ImDrawList& drawList, engine::World& world);

} // namespace render
