#pragma once
// The bobbing marker placed at a tutorial target: one unit up and down, half a second
// each way, for as long as it lives.
#include "engine/core/Component.h"
#include "engine/routines/Tween.h"

namespace Kestrova {

class TutorialArrow : public engine::Component {
public:
    static constexpr float kBobHeight = 1.f;
    static constexpr float kBobSeconds = 0.5f;

    void StartAnimation();
    bool IsAnimating() const { return tweener.IsActive(); }

private:
    engine::Tween tweener;
};

} // namespace Kestrova
