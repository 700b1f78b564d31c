#pragma once
// Draws the game's interface model through a Dear ImGui draw list (shapes, images, text),
// in screen pixels. World-space canvases are projected through `camera`.
#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "render/Camera.h"

struct ImDrawList;

namespace render {

class FontAtlas;

void DrawUi(ImDrawList& drawList, engine::World& world, const Camera& camera, glm::vec2 screenSize, const FontAtlas& fonts);

} // namespace render
