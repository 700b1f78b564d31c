#include "render/UiDrawer.h"

#include <imgui.h>

#include "render/FontAtlas.h"

namespace render {

void DrawUi(ImDrawList& /*drawList*/, engine::World& /*world*/, const Camera& /*camera*/, glm::vec2 /*screenSize*/,
            const FontAtlas& /*fonts*/) {
    // TODO: walk the interface model's canvases (engine/ui) once it lands: images with fill
    // amounts, text with inline sprites, buttons, sliders, canvas groups' alpha, world-space
    // canvases projected through the camera, the joystick and the waypoint indicator.
}

} // namespace render
