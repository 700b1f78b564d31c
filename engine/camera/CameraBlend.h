#pragma once
// How the view moves from one virtual camera to the next.
#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace engine {

enum class BlendStyle { Cut, EaseInOut, Linear, EaseIn, EaseOut };

template <>
struct EnumNames<BlendStyle> {
    static constexpr std::pair<BlendStyle, const char*> table[] = {
        {BlendStyle::Cut, "Cut"},       {BlendStyle::EaseInOut, "EaseInOut"}, {BlendStyle::Linear, "Linear"},
        {BlendStyle::EaseIn, "EaseIn"}, {BlendStyle::EaseOut, "EaseOut"},
    };
};

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.f; // seconds; 0 cuts

    bool IsCut() const { return style == BlendStyle::Cut || time <= 0.f; }
    // The blend weight of the incoming camera at linear progress t in [0, 1].
    float Evaluate(float t) const;
    void Fields(Archive& a) {
        a("style", style);
        a("time", time);
    }
};

// A blend for one pair of cameras, by object name; an empty name matches any camera.
struct CustomBlend {
    std::string from;
    std::string to;
    BlendDefinition blend;
    void Fields(Archive& a) {
        a("from", from);
        a("to", to);
        a("blend", blend);
    }
};

} // namespace engine
