/*
 * Keeps a list of plain pointers to animators and advances them in the order they were added. An
 * animator has to be removed before it is destroyed, as the list does not own it.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

void AnimatorSystem::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    updating_ = true;
    // Animators enabled by an event during this pass start next frame.
    const std::size_t count = animators_.size();
    // Walks by index because an Add during the pass may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i]) animator->Advance(dt);
    updating_ = false;
    if (holes_ > 0) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = 0;
    }
}

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing now would shift the later animators down and make the loop skip one.
    if (updating_) {
        *it = nullptr;
        ++holes_;
    } else {
        animators_.erase(it);
    }
}

} // namespace engine
