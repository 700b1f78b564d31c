/*
 * Turns linear progress, clamped to [0, 1], into a weight: halfway, EaseIn gives 0.25, EaseOut
 * 0.75 and EaseInOut 0.5.
 */
#include "engine/camera/CameraBlend.h"

namespace engine {

float BlendDefinition::Evaluate(float t) const {
    t = math::Clamp01(t);
    switch (style) {
    case BlendStyle::Cut: return 1.f;
    case BlendStyle::Linear: return t;
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return t * (2.f - t);
    case BlendStyle::EaseInOut: break;
    }
    return t * t * (3.f - 2.f * t); // flat at both ends
}

} // namespace engine
