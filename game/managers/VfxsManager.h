#pragma once
// Shows pooled particle effects by type at a world position and gives each back to its pool
// when its main duration (in whole milliseconds) has passed. One pool per configured type,
// named after the type ("Mining", "Grinder", ...).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/VfxType.h"
#include "game/configs/VfxsConfig.h"

namespace Kestrova {

class PoolingSystem;
class Vfx;

class VfxsManager : public engine::Component {
public:
    std::shared_ptr<VfxsConfig> config;

    void Awake() override;
    void Fields(engine::Archive& a) override;

    // Step 10 of the start-up sequence.
    void Setup();

    // Fire and forget.
    void ShowVfx(VfxType vfxType, const engine::Vec3& position);
    // The same, returning the playing effect so that the caller can adjust it; it goes back
    // to its pool after its duration all the same, so do not keep it longer.
    Vfx* GetShowVfx(VfxType vfxType, const engine::Vec3& position);

private:
    engine::Task<> ReleaseAfterDuration(engine::Ref<Vfx> vfx, VfxType vfxType, int milliseconds);

    engine::Ref<PoolingSystem> poolingSystem;
};

} // namespace Kestrova
