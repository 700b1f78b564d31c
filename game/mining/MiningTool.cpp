/*
 * Forwards the animation listener's hit events to the tool's own OnHit and switches the working
 * animation and sound on and off together. The listener must be assigned before Setup, which
 * subscribes to it. A part that is not set is skipped.
 */
#include "game/mining/MiningTool.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/helpers/AnimatorEventsListener.h"

namespace Kestrova {

// A second set-up does not pass each hit on twice.
void MiningTool::Setup() {
    AnimatorEventsListener* listener = animatorEventsListener.Get();
    if (!listener) return;
    listener->OnHit.UnsubscribeAll(this);
    listener->OnHit.Subscribe(this, &MiningTool::RaiseHit);
}

void MiningTool::OnDestroy() {
    // The listener is a separate component and may outlive the tool; left subscribed, it would
    // call RaiseHit on a destroyed object.
    if (AnimatorEventsListener* listener = animatorEventsListener.Get()) listener->OnHit.UnsubscribeAll(this);
}

void MiningTool::StartMining() {
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMining, true);
    if (engine::AudioSource* sound = workingAudioSource.Get()) sound->Play();
}

void MiningTool::StopMining() {
    if (engine::Animator* anim = animator.Get()) anim->SetBool(IsMining, false);
    if (engine::AudioSource* sound = workingAudioSource.Get()) sound->Stop();
}

void MiningTool::Fields(engine::Archive& a) {
    a("animator", animator);
    a("animatorEventsListener", animatorEventsListener);
    a("tipPoint", tipPoint);
    a("workingAudioSource", workingAudioSource);
}

} // namespace Kestrova
