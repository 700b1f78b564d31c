#pragma once
// Points a world-space canvas at the scene's main camera when it starts, so that labels and
// buttons over zones are seen and tapped through that camera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

namespace Kestrova {

class WorldCanvasInitializer : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;

    void Start() override;
    void Fields(engine::Archive& a) override;
};

} // namespace Kestrova
