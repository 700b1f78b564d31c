#pragma once
// A dynamite stick on a locked mine entrance. The entrance's unlock scene shakes and removes
// the sticks itself; Explosion is there for a scene's own animations.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"

namespace engine {
class ParticleEffect;
}

namespace Kestrova {

class Dynamite : public engine::Component {
public:
    // The flash, the stick shrinks away in 0.15 s, and a second later it is gone.
    engine::Task<> Explosion();

    void Fields(engine::Archive& a) override;

private:
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::ParticleEffect> explosionVfx;
};

} // namespace Kestrova
