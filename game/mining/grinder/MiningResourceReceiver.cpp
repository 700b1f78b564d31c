/*
 * Moves a miner's pieces from the backpack to the grinder while the miner stands in the trigger.
 * Entering starts one routine per miner, kept in a map that leaving or destruction clears. The
 * routine takes pieces out in batches and sends each one off on a jump tween, and the grinder gets
 * the piece when that tween completes. Setup fetches the feedback manager; without it the
 * unloading runs with no feedback.
 */
#include "game/mining/grinder/MiningResourceReceiver.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IMiner.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/core/Mediator.h"
#include "game/managers/FeedbackManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/grinder/UnloadingSchedule.h"

namespace Kestrova {

void MiningResourceReceiver::Setup() {
    Mediator* mediator = Mediator::Instance();
    feedbackManager = mediator ? mediator->Get<FeedbackManager>() : nullptr;
}

bool MiningResourceReceiver::IsUnloading(const IMiner& miner) const { return receivingCoroutinesMap.contains(&miner); }

void MiningResourceReceiver::OnTriggerEnter(engine::Collider& other) {
    IMiner* miner = other.GetGameObject().GetComponent<IMiner>();
    if (!miner || receivingCoroutinesMap.contains(miner)) return;
    MiningBackpack* backpack = miner->MiningBackpack();
    if (!backpack) return;
    // A routine that runs to its end leaves its entry here, so a further enter event is ignored
    // until OnTriggerExit erases it.
    receivingCoroutinesMap[miner] = engine::StartRoutine(*this, Unloading(*backpack));
}

// Pieces already jumping still reach the grinder; the look stays as it is.
void MiningResourceReceiver::OnTriggerExit(engine::Collider& other) {
    IMiner* miner = other.GetGameObject().GetComponent<IMiner>();
    if (!miner) return;
    const auto entry = receivingCoroutinesMap.find(miner);
    if (entry == receivingCoroutinesMap.end()) return;
    entry->second.Stop();
    receivingCoroutinesMap.erase(entry);
}

void MiningResourceReceiver::OnDestroy() {
    // The routines use this component's members after every pause, so they are stopped before it
    // goes away.
    for (auto& [miner, routine] : receivingCoroutinesMap) routine.Stop();
    receivingCoroutinesMap.clear();
}

engine::Routine MiningResourceReceiver::Unloading(MiningBackpack& backpack) {
    // The backpack can disappear during a pause, so the loop asks this reference again on each
    // pass instead of keeping the raw one.
    engine::Ref<MiningBackpack> bag(&backpack);
    if (Kestrova::Grinder* target = grinder.Get()) target->StartReceivingResources();
    // Taken once, before anything is removed, because the schedule spreads the starting amount.
    // With 100 pieces, iteration 4 takes 100 / 26 = 3 and iteration 20 takes 100 / 10 = 10.
    const int allResourcesAmount = backpack.GetResourcesAmount();
    for (int iteration = 0;; ++iteration) {
        MiningBackpack* current = bag.Get();
        if (!current || current->GetResourcesAmount() == 0) break;
        const int batch = UnloadingSchedule::BatchSize(iteration, allResourcesAmount, current->GetResourcesAmount());
        bool anyGem = false;
        for (int i = 0; i < batch; ++i) {
            MiningResource* piece = current->GetLastResource();
            if (!piece) break;
            // Removed before the jump starts; otherwise the next GetLastResource could return the
            // same piece.
            current->RemoveResource(*piece);
            anyGem = anyGem || piece->IsGem();
            SendToGrinder(*piece);
        }
        // Feedback plays once per batch, and a single gem among the pieces makes it the gem one.
        if (feedbackManager) feedbackManager->Action(anyGem ? ActionType::GemSendGrinder : ActionType::MiningResourceSendGrinder, -1.f);
        co_await engine::WaitForSeconds(UnloadingSchedule::CooldownAfter(iteration));
    }
    if (Kestrova::Grinder* target = grinder.Get()) target->StopReceivingResources();
}

void MiningResourceReceiver::SendToGrinder(MiningResource& piece) {
    Kestrova::Grinder* target = grinder.Get();
    engine::Transform& transform = piece.GetTransform();
    engine::Tweens& tweens = engine::TweensOf(GetWorld());
    // An earlier tween on this transform would go on moving the piece against the jump.
    tweens.KillAll(&transform);
    transform.SetParent(&GetTransform(), true);
    engine::Random& random = GetWorld().GetRandom();
    const float power = random.Range(kMinJumpPower, kMaxJumpPower);
    const float duration = random.Range(kMinJumpSeconds, kMaxJumpSeconds);
    // With no grinder or no receiving point the piece jumps on the spot.
    const engine::Vec3 goal = target && target->ResourceReceivePoint() ? target->ResourceReceivePoint()->Position() : transform.Position();
    // SetTarget ties the jump to the transform, the same key KillAll uses above. The callback
    // holds references and checks both, since the piece or the grinder may be gone on landing.
    tweens.Jump(transform, goal, power, 1, duration)
        .SetTarget(&transform)
        .OnComplete([pieceRef = engine::Ref<MiningResource>(&piece), grinderRef = grinder] {
            if (pieceRef && grinderRef) grinderRef->AddResource(*pieceRef, false);
        });
}

void MiningResourceReceiver::Fields(engine::Archive& a) { a("grinder", grinder); }

} // namespace Kestrova
