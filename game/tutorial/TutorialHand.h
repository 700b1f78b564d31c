#pragma once
// A pulsing pointer on a screen button: it grows to animationScale and back, animationTime
// each way, for as long as it lives. A defaultScale left at zero takes the hand's own scale
// the first time it animates.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routines/Tween.h"

namespace Kestrova {

class TutorialHand : public engine::Component {
public:
    float animationScale = 1.2f;
    float animationTime = 0.4f;
    engine::Vec3 defaultScale{0.f};

    void StartAnimation();
    // Ends the pulse with the hand back at defaultScale.
    void StopAnimation();
    bool IsAnimating() const { return sequence.IsActive(); }

    void Fields(engine::Archive& a) override;

private:
    engine::Sequence sequence;
};

} // namespace Kestrova
