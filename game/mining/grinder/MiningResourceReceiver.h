#pragma once
// The trigger volume of the grinder's mine part. A miner stepping in has its mining
// backpack unloaded into the grinder, newest piece first, in growing batches (see
// UnloadingSchedule); stepping out stops the unloading and keeps the rest in the backpack.
// A miner must step out and in again for a new unloading.
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Kestrova {

class FeedbackManager;
class Grinder;
class IMiner;
class MiningBackpack;
class MiningResource;

class MiningResourceReceiver : public engine::Component {
public:
    static constexpr float kMinJumpPower = 1.5f;
    static constexpr float kMaxJumpPower = 2.f;
    static constexpr float kMinJumpSeconds = 0.15f;
    static constexpr float kMaxJumpSeconds = 0.25f;

    // Called by the grinder's set-up.
    void Setup();
    bool IsUnloading(const IMiner& miner) const;
    void SetGrinder(Kestrova::Grinder& target) { grinder = &target; }
    Kestrova::Grinder* GetGrinder() const { return grinder.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
    void Fields(engine::Archive& a) override;

private:
    engine::Routine Unloading(MiningBackpack& backpack);
    void SendToGrinder(MiningResource& piece);

    engine::Ref<Kestrova::Grinder> grinder;
    std::map<const IMiner*, engine::RoutineHandle> receivingCoroutinesMap;
    FeedbackManager* feedbackManager = nullptr;
};

} // namespace Kestrova
