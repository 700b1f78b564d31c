/*
 * Copies the main camera into the canvas once, in Start, so a later change of main camera is not
 * followed.
 */
#include "game/ui/WorldCanvasInitializer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"

namespace Kestrova {

void WorldCanvasInitializer::Start() {
    if (engine::Canvas* target = canvas.Get()) target->worldCamera = engine::Camera::Main(GetWorld());
}

void WorldCanvasInitializer::Fields(engine::Archive& a) { a("canvas", canvas); }

} // namespace Kestrova
