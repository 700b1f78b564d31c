#pragma once
// The gem press. Its working clip is stretched to last the working time ("SpeedMultiplier")
// and raises two events: at the start of the press the gem is squashed, at its end the gem
// becomes the product.
#include "engine/core/Object.h"
#include "game/productions/fabricators/Fabricator.h"

namespace Kestrova {

class Vfx;

class GemFabricator : public Fabricator {
public:
    static constexpr int IsWorking = engine::Animator::StringToHash("IsWorking");

    void Setup() override;
    // The item on the press: the input gem until the press ends, then the product.
    Resource* CurrentResource() const { return currentResource.Get(); }

    void Fields(engine::Archive& a) override;

protected:
    engine::Task<Resource*> Working(Resource& resource) override;

private:
    void OnStartActiveWorking();
    void OnStopActiveWorking();
    // The length of the first clip whose name holds "working" (any case); 0 without one.
    float WorkingClipLength() const;

    engine::Ref<Vfx> workingVfx;
    engine::Ref<Resource> currentResource;
};

} // namespace Kestrova
