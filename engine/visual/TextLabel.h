#pragma once
// Text shown in the world at its object's position: price tags, counters over zones.
// With faceCamera it turns to the camera each frame; otherwise it lies in the object's
// local XY plane, readable from the object's back (-Z), like a sign facing the viewer.
// Serialised fields: "text", "color", "height" (world height of a line), "faceCamera".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextLabel : public Component {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text, float height = 0.5f) : text(std::move(text)), height(height) {}

    void Fields(Archive& archive) override;

    std::string text;
    Vec4 color{1.f};
    float height = 0.5f;
    bool faceCamera = true;
};

} // namespace engine
