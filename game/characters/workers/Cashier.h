#pragma once
// A hired hand at one cashbox: it stands at the cashbox's cashier point and serves every
// customer who reaches the counter, then plays a short serving pose on the hand layer
// (blend in 0.5 / speed s, hold serviceAnimationTime / speed, blend out 0.5 / speed s).
// The customer pays before the pose starts. Its speed is written by the cashier upgrader;
// at a speed of 0 or below it serves nobody (the pose's times would divide by it).
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/abstract/IServiceActor.h"
#include "game/characters/workers/Worker.h"

namespace Kestrova {

class Cashbox;

class Cashier : public Worker, public IServiceActor {
public:
    static constexpr float kDefaultServiceAnimationTime = 0.25f;
    static constexpr float kBlendTimeAtSpeedOne = 0.5f;

    void SetUpgradeConfig(std::shared_ptr<UpgradeConfig> /*upgradeConfig*/) override {}
    void UpdateUpgradeValues() override {}
    // Works at the first registered cashbox that takes a cashier; the delay is ignored.
    void Run(float delay) override;
    void RunForTargetCashbox(Cashbox& cashbox);
    float GetServiceSpeed() override;
    void UpdateServiceSpeedValue(float newServiceSpeed);
    Cashbox* GetCashbox() const;

    // Where the latest serving pose is, for tests and the state dump.
    enum class Pose { None, BlendingIn, Holding, BlendingOut };
    Pose CurrentPose() const { return pose; }
    float ServiceAnimationTime() const { return serviceAnimationTime; }
    // Customers served so far.
    int ServedAmount() const { return servedAmount; }

    void Fields(engine::Archive& a) override;

private:
    void StartWorking();
    void ServeWaitingCustomer();
    engine::Task<> PlayServicePose(float speed);
    engine::Task<> BlendHandLayer(float target, float blendTime);

    float serviceAnimationTime = kDefaultServiceAnimationTime;
    float currentServiceSpeed = 0.f;
    engine::Ref<Kestrova::Cashbox> cashbox;
    engine::Subscription tradeSubscription;
    Pose pose = Pose::None;
    int poseCount = 0;
    int servedAmount = 0;
    bool speedProblemLogged = false;
};

} // namespace Kestrova
