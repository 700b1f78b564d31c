#pragma once
// The pick the player swings in a mine. It passes on the hit frame of the swing animation
// (raised by the animated model's AnimatorEventsListener) as its own OnHit, runs its own
// working animation and plays its working sound while the player mines.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/helpers/AnimatorEventsListener.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class MiningTool : public engine::Component {
public:
    static constexpr int IsMining = engine::Animator::StringToHash("IsMining");

    // One per hit frame of the swing.
    engine::Event<> OnHit;

    void Setup();
    void StartMining();
    void StopMining();
    // Where mined pieces appear and hit effects show.
    engine::Transform* TipPoint() const { return tipPoint.Get(); }
    // What the editor sets, for a tool made in code (before Setup).
    void SetParts(AnimatorEventsListener* listener, engine::Transform& tip) {
        animatorEventsListener = listener;
        tipPoint = &tip;
    }

    void OnDestroy() override;
    void Fields(engine::Archive& a) override;

private:
    void RaiseHit() { OnHit.Invoke(); }

    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimatorEventsListener> animatorEventsListener;
    engine::Ref<engine::Transform> tipPoint;
    engine::Ref<engine::AudioSource> workingAudioSource;
};

} // namespace Kestrova
