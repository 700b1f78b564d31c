/*
 * Keeps a list of blocks, filled and emptied by trigger events and by each block's mined event,
 * and runs two separate paths over it. The routine started by Activate only switches the swing,
 * while damage comes from the tool's OnHit event, which Setup connects to Hit. Both paths read the
 * list through Mineables, which returns a filtered copy. GetMoveDelta uses neither the list nor
 * the routine, only a ray and its own timer. Without Setup first, the player, animator and tool
 * references are empty and the steps that need them are skipped.
 */
#include "game/mining/MiningBehaviour.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IMineable.h"
#include "game/characters/Player.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/cameras/CameraManager.h"
#include "game/core/Mediator.h"
#include "game/managers/Vfx.h"
#include "game/managers/VfxsManager.h"
#include "game/mining/MiningResource.h"
#include "game/mining/MiningTool.h"
#include "game/mining/grinder/Grinder.h"

namespace Kestrova {

namespace {

constexpr float kSamePointDistance = 0.00001f;
constexpr float kChipsPerHealthShare = 20.f;
constexpr float kHardnessPerHardChip = 10.f;
constexpr float kHardnessPerShakeFrequency = 50.f;
// Float rounding of the angle of a block placed exactly on the edge of the cone.
constexpr float kAngleTolerance = 0.001f;
const engine::Vec3 kWorldBack{0.f, 0.f, -1.f};

} // namespace

void MiningBehaviour::Setup(Player& owner, engine::Animator* ownerAnimator, MiningTool* tool) {
    player = &owner;
    animator = ownerAnimator;
    miningTool = tool;
    if (Mediator* mediator = Mediator::Instance()) {
        vfxsManager = mediator->Get<VfxsManager>();
        cameraManager = mediator->Get<CameraManager>();
    }
    // The index stays at -1 without an animator, and Activate and Deactivate touch the layer
    // weight only when it is 0 or more.
    if (ownerAnimator) miningLayer = ownerAnimator->GetLayerIndex("MiningLayer");
    if (tool) {
        tool->Setup();
        // Dropping the old subscription first keeps a repeated Setup with the same tool from
        // dealing the damage twice per swing.
        tool->OnHit.UnsubscribeAll(this);
        tool->OnHit.Subscribe(this, &MiningBehaviour::Hit);
    }
}

// The tool and the blocks hold callbacks that lead into this object, so both have to let go of it
// before it disappears.
void MiningBehaviour::OnDestroy() {
    if (MiningTool* tool = miningTool.Get()) tool->OnHit.UnsubscribeAll(this);
    ClearMineables();
}

void MiningBehaviour::Activate() {
    GetGameObject().SetActive(true);
    if (engine::Animator* anim = animator.Get(); anim && miningLayer >= 0) anim->SetLayerWeight(miningLayer, 1.f);
    if (MiningTool* tool = miningTool.Get()) tool->GetGameObject().SetActive(true);
    isActive = true;
    // A second Activate without a Deactivate between them must not leave two checking loops
    // running.
    miningCheckingCoroutine.Stop();
    miningCheckingCoroutine = engine::StartRoutine(*this, MiningChecking());
}

// The swing state is left as it is; the first check after the next Activate settles it.
// The blocks in reach are forgotten: an inactive trigger hears no exits, and the volume
// enters whatever it overlaps afresh once it is active again.
void MiningBehaviour::Deactivate() {
    GetGameObject().SetActive(false);
    if (engine::Animator* anim = animator.Get(); anim && miningLayer >= 0) anim->SetLayerWeight(miningLayer, 0.f);
    if (MiningTool* tool = miningTool.Get()) tool->GetGameObject().SetActive(false);
    miningCheckingCoroutine.Stop();
    ClearMineables();
    isActive = false;
}

// Without flights: the pieces are counted by the grinder at once. Without a grinder they
// stay in the backpack.
void MiningBehaviour::ForceDropBackpackResources() {
    Mediator* mediator = Mediator::Instance();
    Grinder* grinder = mediator ? mediator->Get<Grinder>() : nullptr;
    Kestrova::MiningBackpack* backpack = player ? player->MiningBackpack() : nullptr;
    if (!grinder || !backpack) return;
    // Opened only once both the grinder and the backpack are known to exist, so each call that
    // opens the grinder also reaches the closing call below.
    grinder->StartReceivingResources();
    MiningResource* piece = nullptr;
    while (backpack->TryGetLastResource(piece)) {
        // The piece leaves the backpack before the grinder gets it, so it never counts in both,
        // and the next query sees one piece fewer until none is left.
        backpack->RemoveResource(*piece);
        grinder->AddResource(*piece, true);
    }
    grinder->StopReceivingResources();
}

// The check comes before the wait, so a change of mode does not first cost a quarter of a second.
// The loop has no end of its own: it runs until its handle is stopped.
engine::Routine MiningBehaviour::MiningChecking() {
    engine::WaitForSeconds interval{kCheckIntervalSeconds};
    for (;;) {
        CheckMining();
        co_await interval;
    }
}

// Compares what is in reach with the present swing state and acts only on a difference, so the
// tool, the animation and the camera shake are switched once per change and not at each check.
void MiningBehaviour::CheckMining() {
    const std::vector<IMineable*> inReach = Mineables();
    const bool anyValid = std::any_of(inReach.begin(), inReach.end(), [this](IMineable* block) {
        return IsValidAttackAngle(block->GetMineableTransform().Position());
    });
    if (Player* owner = player.Get()) {
        const engine::Vec3 facing = owner->GetTransform().Forward();
        // Waiting needs a block in reach, valid angle or not, and a facing more than 45 degrees
        // away from world back (0, 0, -1). Facing (1, 0, 0) is 90 degrees off and sets the flag;
        // facing (0, 0, -1) is 0 degrees off and clears it.
        SetPlayerBool(IsWaitMining, !inReach.empty() && engine::math::Angle(facing, kWorldBack) > kWaitMiningAngleDegrees);
    }
    if (anyValid && !isMining) StartMining();
    else if (!anyValid && isMining) StopMining();
}

void MiningBehaviour::StartMining() {
    isMining = true;
    SetPlayerBool(IsMining, true);
    if (MiningTool* tool = miningTool.Get()) tool->StartMining();
    if (CameraManager* cameras = cameraManager.Get()) cameras->StartMiningCameraShake();
}

void MiningBehaviour::StopMining() {
    isMining = false;
    SetPlayerBool(IsMining, false);
    if (MiningTool* tool = miningTool.Get()) tool->StopMining();
    if (CameraManager* cameras = cameraManager.Get()) cameras->StopMiningCameraShake();
}

void MiningBehaviour::SetPlayerBool(int hash, bool value) {
    if (engine::Animator* anim = animator.Get()) anim->SetBool(hash, value);
}

// Measures from this object's own position and forward direction, not the player's. The angle is
// signed about the up axis and the limits are symmetric: with an attack angle of 30, blocks at -30
// and 30 degrees count and one at 31 does not.
bool MiningBehaviour::IsValidAttackAngle(const engine::Vec3& targetPosition) const {
    const engine::Vec3 toTarget = targetPosition - GetTransform().Position();
    const float distance = glm::length(toTarget);
    // A block on the very same point has no direction, and dividing by a distance of 0 would carry
    // NaN into the angle.
    const engine::Vec3 direction = distance > kSamePointDistance ? toTarget / distance : engine::Vec3(0.f);
    const float angle = engine::math::SignedAngle(direction, GetTransform().Forward(), engine::math::kUp);
    return -attackAngle - kAngleTolerance <= angle && angle <= attackAngle + kAngleTolerance;
}

// A swing whose hit frame comes outside mining mode, or with no valid block left, does
// nothing; each valid block takes the full power.
void MiningBehaviour::Hit() {
    Player* miner = player.Get();
    if (!isActive || !miner) return;
    IMineable* lastBlock = nullptr;
    float hardness = 0.f;
    // Mine can raise the block's mined event, which erases its entry from the member list. Walking
    // the copy keeps this loop valid when that happens.
    for (IMineable* block : Mineables()) {
        if (!IsValidAttackAngle(block->GetMineableTransform().Position())) continue;
        const float fullHealth = block->DefaultHealth();
        block->Mine(miningPower, *miner);
        lastBlock = block;
        // Hardness is the number of hits the toughest block struck would need from full health:
        // health 10 at power 0.5 gives 20. It may belong to another block than lastBlock, which is
        // simply the last valid one in order of entry.
        hardness = std::max(hardness, fullHealth / miningPower);
    }
    if (!lastBlock) return;
    // A hardness of 20 gives a shake frequency of 20 / 50 = 0.4.
    if (CameraManager* cameras = cameraManager.Get()) cameras->SetMiningCameraShakeFrequency(hardness / kHardnessPerShakeFrequency);
    ShowHitEffects(*lastBlock, hardness);
}

// The chips take the last block's material and its health share after the hit (a block
// destroyed by this hit is still there until the end of the frame).
void MiningBehaviour::ShowHitEffects(IMineable& lastBlock, float hardness) {
    const engine::Transform* tip = miningTool.Get() ? miningTool.Get()->TipPoint() : nullptr;
    // The effects are placed at the tool's tip; without one the hit keeps its damage and shows
    // nothing.
    if (!vfxsManager || !tip) return;
    if (Vfx* chips = vfxsManager->GetShowVfx(VfxType::Mining, tip->Position()))
        if (engine::ParticleEffect* particles = chips->ParticleSystem()) {
            particles->SetSharedMaterial(lastBlock.Material());
            // A block left with half its health gives 0.5 * 20 = 10 chips, and a destroyed one
            // with no health left gives none.
            particles->SetBurst(0, {0.f, lastBlock.HealthProgress() * kChipsPerHealthShare});
        }
    if (Vfx* hard = vfxsManager->GetShowVfx(VfxType::MiningHard, tip->Position())) {
        hard->GetTransform().SetRotation(tip->Rotation());
        if (engine::ParticleEffect* particles = hard->ParticleSystem()) particles->SetBurst(0, {0.f, hardness / kHardnessPerHardChip});
    }
}

// Each call moves the timer by one fixed step, so the braking time holds only if this is called
// once per physics step. With a step of 0.02 s, three blocked calls bring the timer to 0.06 and
// the factor to 0.4, and five bring the factor to 0. Without a physics system the way counts as
// free.
float MiningBehaviour::GetMoveDelta(const engine::Vec3& origin, const engine::Vec3& direction) {
    const float step = GetTime().fixedDeltaTime;
    bool blocked = false;
    if (auto* physics = GetWorld().GetSystem<engine::PhysicsSystem>())
        blocked = physics->Raycast(origin, direction, kBrakingRayLength, blocksLayerMask).has_value();
    // The clamp stops the timer from growing during a long push against a block; otherwise the
    // release would take as long as the push did.
    currentLockMoveTime = std::clamp(currentLockMoveTime + (blocked ? step : -step), 0.f, kMaxLockMoveSeconds);
    return 1.f - currentLockMoveTime / kMaxLockMoveSeconds;
}

void MiningBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (auto* mineable = other.GetGameObject().GetComponent<IMineable>()) AddMineable(*mineable);
}

void MiningBehaviour::OnTriggerExit(engine::Collider& other) {
    if (auto* mineable = other.GetGameObject().GetComponent<IMineable>()) RemoveMineable(*mineable);
}

void MiningBehaviour::AddMineable(IMineable& mineable) {
    InReach entry;
    entry.mineable = &mineable;
    // The interface pointer alone cannot tell whether the block still exists, so its object side
    // is kept beside it as a reference that can be asked.
    entry.life = dynamic_cast<engine::Object*>(&mineable);
    // A block mined out leaves the list through this event, without waiting for a trigger exit.
    entry.minedSubscription = mineable.MinedEvent().Subscribe([this](IMineable& mined) { RemoveMineable(mined); });
    mineables.push_back(std::move(entry));
}

void MiningBehaviour::RemoveMineable(IMineable& mineable) {
    const auto it = std::find_if(mineables.begin(), mineables.end(), [&](const InReach& e) { return e.mineable == &mineable; });
    // The mined event and the trigger exit both lead here, so the later of the two finds no entry
    // and has nothing to do.
    if (it == mineables.end()) return;
    // The event belongs to the block and may be touched only while the block lives. This has to
    // come before the erase, which discards the subscription id.
    if (it->life.Get()) mineable.MinedEvent().Unsubscribe(it->minedSubscription);
    mineables.erase(it);
}

// Dropping the entries alone would leave living blocks with callbacks into this object, and the
// next trigger entry would add a second one.
void MiningBehaviour::ClearMineables() {
    for (InReach& entry : mineables)
        if (entry.life.Get()) entry.mineable->MinedEvent().Unsubscribe(entry.minedSubscription);
    mineables.clear();
}

// Entries of destroyed blocks are passed over here but stay in the member list until they are
// removed or the list is cleared.
std::vector<IMineable*> MiningBehaviour::Mineables() const {
    std::vector<IMineable*> alive;
    alive.reserve(mineables.size());
    for (const InReach& entry : mineables)
        if (entry.life.Get()) alive.push_back(entry.mineable);
    return alive;
}

// The references, the layer index, the block list and the routine handle are not listed; Setup,
// the trigger events and Activate fill them at run time.
void MiningBehaviour::Fields(engine::Archive& a) {
    a("attackAngle", attackAngle);
    a("blocksLayerMask", blocksLayerMask);
    a("miningPower", miningPower);
    a("isMining", isMining);
    a("currentLockMoveTime", currentLockMoveTime);
    a("isActive", isActive);
}

} // namespace Kestrova
