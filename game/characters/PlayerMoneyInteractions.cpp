/*
 * Moves coins between the player and the money zones, and keeps the wallet and the receivers in
 * step with coins still in the air. Each coin is accounted for in two steps, once when it leaves
 * and once when it lands: collecting announces the value to the wallet and credits it on arrival,
 * while paying debits the wallet before the throw and applies the amount at the receiver
 * afterwards. Landing callbacks run later than the step that threw the coin, so they hold Refs and
 * look their managers up again. In both routines the shrinking cooldown also sets the flight time.
 */
#include "game/characters/PlayerMoneyInteractions.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IMoneyReceiver.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerZoneInteractions.h"
#include "game/characters/backpack/Backpack.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/PurchasesManager.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Money.h"
#include "game/productions/MoneyResourcesZone.h"

namespace Kestrova {

namespace {

constexpr float kCollectCooldown = 0.05f;
constexpr float kPayCooldown = 0.1f;
constexpr int kCoinsPerWaveDivisor = 20;

template <class T>
T* Service() {
    // Null when there is no mediator, so callers test the result before using it.
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

void Feedback(ActionType action) {
    if (auto* feedback = Service<FeedbackManager>()) feedback->Action(action, -1.f);
}

// Takes off 5%: 0.1 becomes 0.095, then 0.09025. The result shrinks toward zero but does not turn
// negative.
float Shortened(float cooldown) { return cooldown + cooldown * -0.05f; }

// One coin of `value` thrown from the player's carried stack to the receiver.
void ThrowCoin(Player& player, IMoneyReceiver& receiver, int value, float duration) {
    auto* resources = Service<ResourcesManager>();
    Resource* coin = resources ? resources->GetResource(ResourceType::Money, ResourceGradeType::Default) : nullptr;
    // Both receiver calls are made back to back here, the same pair a flown coin makes at its
    // start and its landing, so the totals agree either way.
    if (!coin) {
        // No coin to show: the payment still counts, without a flight.
        receiver.AddMoney(value);
        receiver.ApplyAddMoney(value);
        return;
    }
    engine::Random& random = player.GetWorld().GetRandom();
    engine::Transform& transform = coin->GetTransform();
    const engine::Transform& stack = player.GetBackpack() ? player.GetBackpack()->GetTransform() : player.GetTransform();
    // Each random number is drawn in its own statement because C++ does not fix the order in which
    // function arguments are evaluated; drawn inside the call, x and y could swap their places in
    // the random sequence.
    const float x = random.Range(0.f, 0.5f);
    const float y = random.Range(0.f, 1.f);
    transform.SetPosition(stack.Position() + engine::Vec3(x, y, 0.f));
    transform.SetLocalScale(engine::Vec3(1.f) * random.Range(1.f, 1.5f));
    const float jumpPower = random.Range(2.f, 3.f);
    const float endScale = random.Range(0.5f, 1.f);

    // Counted before the flight begins, so the paying loop's next check is made with this coin
    // already announced.
    receiver.AddMoney(value);

    engine::Tweens& tweens = engine::TweensOf(transform);
    engine::Sequence flight = tweens.NewSequence();
    flight.Append(tweens.Jump(transform, receiver.GetReceivePosition(), jumpPower, 1, duration, false))
        .Join(tweens.Scale(transform, endScale, duration))
        .SetTarget(&transform);
    // The coin and the receiver are tested separately, since either may be gone by the time of
    // landing: a lost coin still credits the receiver, and a lost receiver still lets the coin go
    // back to its pool.
    flight.OnComplete([coinRef = engine::Ref<Resource>(coin), receiverRef = engine::Ref<IMoneyReceiver>(&receiver), value] {
        if (coinRef)
            if (auto* manager = Service<ResourcesManager>()) manager->ReturnResource(*coinRef);
        if (receiverRef) receiverRef->ApplyAddMoney(value);
        Feedback(ActionType::SendMoney);
    });
}

} // namespace

int CoinsPerCollectWave(int heldAtStart) {
    if (heldAtStart <= kCoinsPerWaveDivisor) return 1;
    // The division is done in float so that it rounds up: 21 coins give 1.05 and so 2 a wave, and
    // 100 give 5. A starting pile is therefore taken in at most about 20 waves.
    return static_cast<int>(std::ceil(static_cast<float>(heldAtStart) / static_cast<float>(kCoinsPerWaveDivisor)));
}

int PaymentCoinValue(int remainingAmount, int walletAmount) {
    int value = 1;
    // The bounds are strict: 500 remaining gives 10 and 501 gives 100.
    if (remainingAmount > 500) value = 100;
    else if (remainingAmount > 100) value = 10;
    else if (remainingAmount > 10) value = 5;
    // A wallet that falls short drops straight to 1 rather than to the next smaller coin: with 501
    // remaining and 60 held, 100 does not fit and the result is 1.
    return walletAmount < value ? 1 : value;
}

engine::Routine AcceptingMoneyCoroutine(Player& player, engine::Ref<MoneyResourcesZone> moneySender) {
    float cooldown = kCollectCooldown;
    // The wave size is fixed here, so coins added to the zone later do not change it.
    const int coinsPerWave = moneySender ? CoinsPerCollectWave(moneySender->GetResourcesAmount()) : 1;
    // There is no exit from this loop. It goes on through an empty or vanished zone until its
    // handle is stopped.
    for (;;) {
        // Only the first landing of a wave that began with coins clinks.
        auto clinkPending = std::make_shared<bool>(moneySender && moneySender->HasResources());
        for (int i = 0; i < coinsPerWave; ++i) {
            // An empty zone uses up one slot of the wave and one frame, so the loop keeps yielding
            // and picks up coins that appear in between.
            if (!moneySender || !moneySender->HasResources()) {
                co_await engine::NextFrame();
                continue;
            }
            auto* coin = dynamic_cast<Money*>(moneySender->GetResource());
            if (!coin) continue;
            engine::Transform* receivePoint = player.MoneyReceivePoint();
            PurchasesManager* wallet = Service<PurchasesManager>();
            // The ticket ties this announcement to the landing, where the same ticket is handed
            // back with the credit. It is null when there is no wallet.
            auto ticket = wallet ? wallet->ExpectMoney(coin->CurrentValue()) : nullptr;
            player.AttachResourceDynamicTarget(
                *coin, receivePoint ? *receivePoint : player.GetTransform(), engine::Vec3(0.f), engine::Quat(1.f, 0.f, 0.f, 0.f),
                cooldown * 3.f, true, [coinRef = engine::Ref<Money>(coin), clinkPending, ticket] {
                    if (!coinRef) return;
                    // The value is read from the coin, so the credit has to come before the coin
                    // goes back to its pool.
                    if (auto* wallet = Service<PurchasesManager>()) wallet->AddIncomingMoney(ticket, coinRef->CurrentValue());
                    if (auto* resources = Service<ResourcesManager>()) resources->ReturnResource(*coinRef);
                    // The flag is shared by the callbacks of one wave and kept alive by them,
                    // because they may land after the next wave has made its own.
                    if (*clinkPending) {
                        *clinkPending = false;
                        Feedback(ActionType::CollectMoney);
                    }
                });
        }
        // Shortened before the wait, so the first pause is 0.0475 s, while the first coins fly for
        // 0.15 s.
        cooldown = Shortened(cooldown);
        co_await engine::WaitForSeconds(cooldown);
    }
}

engine::Routine SendingMoneyCoroutine(Player& player, engine::Ref<IMoneyReceiver> moneyReceiver) {
    PurchasesManager* wallet = Service<PurchasesManager>();
    if (!wallet || !moneyReceiver) co_return;
    float cooldown = kPayCooldown;
    // The captured locals live in the coroutine's frame, so the references stay valid across the
    // waits. The flight uses the cooldown before it is shortened: 0.3 s for the first coin,
    // followed by a wait of 0.095 s.
    auto pay = [&](int value) {
        wallet->RemoveMoney(value);
        ThrowCoin(player, *moneyReceiver, value, cooldown * 3.f);
        cooldown = Shortened(cooldown);
    };

    // The value chosen at the start stays while the wallet and the receiver can take it...
    const int value = PaymentCoinValue(moneyReceiver->GetRemainingMoneyAmount(), wallet->GetMoneyAmount());
    // With 125 wanted and a full wallet the value is 10. It is thrown until 10 no longer fits, and
    // the rest is left to the second loop.
    while (moneyReceiver && wallet->HasAvailableMoney(value) && moneyReceiver->CanReceiveMoneyAmount(value)) {
        pay(value);
        co_await engine::WaitForSeconds(cooldown);
    }
    // ...then each coin's value is chosen again.
    while (moneyReceiver && wallet->HasAvailableMoney(1) && moneyReceiver->CanReceiveMoneyAmount(1)) {
        // Testing for 1 is enough above, because a larger value is chosen only when more than that
        // is wanted and the wallet covers it.
        pay(PaymentCoinValue(moneyReceiver->GetRemainingMoneyAmount(), wallet->GetMoneyAmount()));
        co_await engine::WaitForSeconds(cooldown);
    }
}

void AddPlayerMoneyInteractions(PlayerZoneInteractions& interactions) {
    interactions.startPaying = [](Player& player, IMoneyReceiver& zone) {
        return player.StartInteractionRoutine(SendingMoneyCoroutine(player, engine::Ref<IMoneyReceiver>(&zone)));
    };
    interactions.startMoneyCollecting = [](Player& player, IResourceSender& sender) -> PlayerZoneInteractions::Started {
        auto* zone = dynamic_cast<MoneyResourcesZone*>(&sender);
        // Returning nothing sends TryInteraction on to the ordinary carrying routine.
        if (!zone) return std::nullopt;
        return player.StartInteractionRoutine(AcceptingMoneyCoroutine(player, engine::Ref<MoneyResourcesZone>(zone)));
    };
}

} // namespace Kestrova
