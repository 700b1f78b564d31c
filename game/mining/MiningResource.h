#pragma once
// A mined piece (ore or gem of grade Ore) with a physics body. Thrown out of a block, it
// flies through its neighbours for half a second, becomes collectable after one second,
// is slowed to rest over one to two seconds, and then lies still, recorded in
// PlayerDB::minedResourcesData under its key with its type and position, so the pieces on
// the floor of an unfinished level survive a restart. Collecting it takes it off the record.
//
// Keys: a piece takes a fresh key from MinedPieceKeys each time it is thrown (above every
// key recorded or handed out in this run), and a restored piece keeps the key it was saved
// under, so two recorded pieces never share a key.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "game/productions/Resource.h"

namespace Kestrova {

class PlayerDB;

class MiningResource : public Resource {
public:
    static constexpr float kPassThroughSeconds = 0.5f;
    static constexpr float kActivationSeconds = 1.f;
    static constexpr float kMinSettleSeconds = 1.f;
    static constexpr float kMaxSettleSeconds = 2.f;

    bool IsGem() const { return isGem; }
    int BackpackSlotsAmount() const { return backpackSlotsAmount; }
    bool CanCollect() const { return canCollect; }
    int Id() const { return id; }
    engine::Rigidbody* Body() const { return rigidBody.Get(); }
    engine::Collider* ObjectCollider() const { return objectCollider.Get(); }

    // The pool's one-time set-up: the body rests kinematic.
    void Setup() override;
    // Back to the pool: also kinematic and not collectable.
    void ResetData() override;

    // Called by the block right after placing the piece: an impulse, then the pass-through,
    // activation and settling phases.
    void Throw(const engine::Vec3& force);
    // Called by the collecting sphere once the backpack took the piece.
    void Collect();
    // A piece recreated from the record at its saved position: at rest, collectable at once,
    // under its saved key.
    void RestoreMining(int restoreId);

    void OnDisable() override;
    void Fields(engine::Archive& a) override;

private:
    engine::Routine EnableColliderAfterPassThrough();
    engine::Routine DelayActivation();
    engine::Routine Sleep();
    void EndPassThrough();
    void PutBodyToRest();
    void RecordAtRest();
    PlayerDB* Record() const;

    bool isGem = false;
    int backpackSlotsAmount = 1;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Collider> objectCollider;
    engine::RoutineHandle enableColliderCoroutine;
    engine::RoutineHandle delayActivationCoroutine;
    engine::RoutineHandle sleepCoroutine;
    int id = 0;
    bool canCollect = false;
};

} // namespace Kestrova
