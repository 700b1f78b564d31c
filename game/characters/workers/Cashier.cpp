/*
 * Serves customers at one cashbox by reacting to its trade event. Taking the post moves the
 * cashier to its point, registers it there, serves a customer who is already waiting and then
 * subscribes for later ones. Each service lets the cashbox finish the trade first and starts a
 * pose coroutine that nothing waits for, so the animation never delays a sale.
 */
#include "game/characters/workers/Cashier.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/core/Mediator.h"
#include "game/managers/shop/ShopManager.h"
#include "game/productions/shopfloor/Cashbox.h"

namespace Kestrova {

void Cashier::Run(float /*delay*/) {
    Mediator* mediator = Mediator::Instance();
    auto* shopManager = mediator ? mediator->Get<ShopManager>() : nullptr;
    Cashbox* target = shopManager ? shopManager->TryGetCashboxWithEmptyCashier() : nullptr;
    if (!target) {
        engine::Log::Error("Cashier {}: no cashbox takes a cashier; it stays idle", GetGameObject().Name());
        return;
    }
    RunForTargetCashbox(*target);
}

void Cashier::RunForTargetCashbox(Cashbox& target) {
    cashbox = &target;
    const engine::Transform& point = target.GetCashierPoint();
    // Placed directly at the point; there is no walk to it.
    GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
    StartWorking();
}

// Attaching first lets the upgrader write the speed before the first service.
void Cashier::StartWorking() {
    Cashbox* target = cashbox.Get();
    target->SetCashier(*this);
    // A customer already at the counter may have raised its trade event before the subscription
    // below exists, so it is served here.
    if (target->CanService()) ServeWaitingCustomer();
    tradeSubscription = target->OnTrade.SubscribeScoped([this] { ServeWaitingCustomer(); });
}

float Cashier::GetServiceSpeed() { return currentServiceSpeed; }

void Cashier::UpdateServiceSpeedValue(float newServiceSpeed) { currentServiceSpeed = newServiceSpeed; }

Cashbox* Cashier::GetCashbox() const { return cashbox.Get(); }

// The customer pays at once; the pose follows. A speed of 0 or below serves nobody.
void Cashier::ServeWaitingCustomer() {
    Cashbox* target = cashbox.Get();
    if (!target || !target->CanService()) return;
    // Copied so that the whole pose keeps the speed it started with, even if an upgrade arrives
    // meanwhile.
    const float speed = currentServiceSpeed;
    // Written as a negation so that a NaN speed is refused too. The error is logged once per
    // cashier, not for each customer.
    if (!(speed > 0.f)) {
        if (!speedProblemLogged)
            engine::Log::Error("Cashier {}: service speed is {}, it must be above 0; nobody is served", GetGameObject().Name(), speed);
        speedProblemLogged = true;
        return;
    }
    target->Service(*this);
    ++servedAmount;
    PlayServicePose(speed).Forget(*this);
}

// Poses may overlap when customers come faster than a pose lasts; the latest one is shown.
engine::Task<> Cashier::PlayServicePose(float speed) {
    // Each pose takes a number. When pose 2 starts during pose 1, poseCount is 2 and the later
    // reports of pose 1 are ignored.
    const int mine = ++poseCount;
    const auto show = [this, mine](Pose next) {
        if (mine == poseCount) pose = next;
    };
    // At speed 2 each blend takes 0.25 s, and the default hold of 0.25 s shrinks to 0.125 s.
    const float blendTime = kBlendTimeAtSpeedOne / speed;
    show(Pose::BlendingIn);
    co_await BlendHandLayer(1.f, blendTime);
    show(Pose::Holding);
    co_await engine::Delay(engine::ToMilliseconds(serviceAnimationTime / speed));
    show(Pose::BlendingOut);
    co_await BlendHandLayer(0.f, blendTime);
    show(Pose::None);
}

// Weight = |target - timer / blend time| while the timer runs down; not snapped at the end.
engine::Task<> Cashier::BlendHandLayer(float target, float blendTime) {
    float timer = blendTime;
    while (timer > 0.f) {
        // With a blend time of 0.5 and 0.25 left, the weight is 0.5 in both directions; at the
        // start it is 0 towards target 1 and 1 towards target 0. Without an animator or hand layer
        // the timer still runs, so the pose keeps its length.
        if (engine::Animator* anim = animator.Get(); anim && handLayer >= 0)
            anim->SetLayerWeight(handLayer, std::fabs(target - timer / blendTime));
        timer -= GetTime().deltaTime;
        co_await engine::NextFrame();
    }
}

void Cashier::Fields(engine::Archive& a) {
    Character::Fields(a);
    a("serviceAnimationTime", serviceAnimationTime);
    a("currentServiceSpeed", currentServiceSpeed);
    a("cashbox", cashbox);
}

} // namespace Kestrova
