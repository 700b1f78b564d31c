#pragma once
// Advances every enabled animator once per frame, after the components' Update, by the
// scaled frame time. Animators add and remove themselves as they are enabled and disabled.
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Animator;

class AnimatorSystem : public System {
public:
    void Update() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t Count() const { return animators_.size() - holes_; }

private:
    std::vector<Animator*> animators_; // nullptr: removed during an update, compacted after it
    std::size_t holes_ = 0;
    bool updating_ = false;
};

} // namespace engine
