#pragma once
// The furnace: the ore goes in, its lights grow on and the flames burn for the working time,
// and an ingot of the same type comes out.
#include <vector>

#include "engine/core/Object.h"
#include "game/productions/fabricators/Fabricator.h"

namespace engine {
class GameObject;
class ParticleEffect;
} // namespace engine

namespace Kestrova {

class IngotFabricator : public Fabricator {
public:
    static constexpr int IsWorking = engine::Animator::StringToHash("IsWorking");
    static constexpr float kLightsTime = 0.15f;

    void Setup() override;

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<Resource*> Working(Resource& resource) override;

private:
    void ScaleLights(float to);

    std::vector<engine::Ref<engine::GameObject>> lightObjects;
    engine::Ref<engine::ParticleEffect> workingVfx;
};

} // namespace Kestrova
