/*
 * Presses a gem into a product in time with an animation clip. Working starts the clip and waits
 * out the working time, while the clip's events, relayed by the listener, do the visible work: the
 * start event flattens the gem, the stop event exchanges it for the product. Both sides share
 * currentResource, which holds the gem first and the product afterwards.
 */
#include "game/productions/fabricators/GemFabricator.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "engine/visual/ParticleEffect.h"
#include "game/managers/ResourcesManager.h"
#include "game/managers/Vfx.h"
#include "game/productions/Resource.h"
#include "game/productions/fabricators/FabricatorAnimatorEventsListener.h"

namespace Kestrova {

namespace {

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

engine::ParticleEffect* Particles(const engine::Ref<Vfx>& vfx) {
    const Vfx* effect = vfx.Get();
    return effect ? effect->ParticleSystem() : nullptr;
}

} // namespace

void GemFabricator::Setup() {
    if (FabricatorAnimatorEventsListener* listener = animatorEventsListener.Get()) {
        listener->OnStartActiveWorking.Subscribe(this, &GemFabricator::OnStartActiveWorking);
        listener->OnStopActiveWorking.Subscribe(this, &GemFabricator::OnStopActiveWorking);
    }
    Fabricator::Setup();
}

float GemFabricator::WorkingClipLength() const {
    const engine::Animator* machine = animator.Get();
    if (!machine || !machine->Controller()) return 0.f;
    for (const engine::AnimationClip& clip : machine->Clips())
        if (ContainsIgnoringCase(clip.name, "working")) return clip.length;
    return 0.f;
}

engine::Task<Resource*> GemFabricator::Working(Resource& resource) {
    engine::Animator* machine = animator.Get();
    const float clipLength = WorkingClipLength();
    // Fits the clip to the working time: a 3 s clip in a 2 s cycle plays at 1.5.
    if (machine && clipLength > 0.f) machine->SetFloat(SpeedMultiplier, clipLength / GetTargetWorkingDuration());
    else engine::Log::Error("Gem press {}: its animator has no clip named \"working\"; the press speed stays as it is",
                    GetGameObject().Name());
    // Set before the clip starts, since both event handlers act on it.
    currentResource = &resource;
    if (machine) machine->SetBool(IsWorking, true);
    co_await engine::Delay(WorkingMilliseconds());
    // The animator is looked up again because it may have gone during the wait.
    if (engine::Animator* still = animator.Get()) still->SetBool(IsWorking, false);
    // By now the stop event has to have put the product here; null tells Recycle that none could
    // be made.
    co_return currentResource.Get();
}

void GemFabricator::OnStartActiveWorking() {
    Play(workingAudioSource);
    if (engine::ParticleEffect* particles = Particles(workingVfx)) particles->Play();
    if (Resource* gem = currentResource.Get()) {
        engine::Transform& transform = gem->GetTransform();
        // Flattens the gem to a quarter of its height in half the working time, 1 s of a 2 s
        // cycle.
        engine::TweensOf(transform).ScaleY(transform, 0.25f, GetTargetWorkingDuration() * 0.5f);
    }
}

void GemFabricator::OnStopActiveWorking() {
    Resource* gem = currentResource.Get();
    if (!gem) return;
    // The type is read before the gem goes back to the pool. The gem is returned even when no
    // product came, leaving currentResource null.
    Resource* product = PrepareProduct(gem->GetResourceType());
    if (resourcesManager) resourcesManager->ReturnResource(*gem);
    currentResource = product;
    if (engine::ParticleEffect* particles = Particles(workingVfx)) particles->Stop();
    Stop(workingAudioSource);
}

void GemFabricator::Fields(engine::Archive& a) {
    Fabricator::Fields(a);
    a("workingVfx", workingVfx);
}

} // namespace Kestrova
