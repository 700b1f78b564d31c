#pragma once
// A drawn interface element (Image or Text). Only graphics are hit by taps, and only
// those with raycastTarget set; a tap goes to the topmost one under the point.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Vec4 color{1.f};
    bool raycastTarget = true;

    float Alpha() const { return color.w; }
    void SetAlpha(float alpha) { color.w = alpha; }

protected:
    void GraphicFields(Archive& a);
};

} // namespace engine
