#pragma once
// The player's mining in a mine. A trigger volume in front of the character collects the
// blocks in reach; four times a second the behaviour checks whether one of them lies within
// the attack angle of the facing and switches the swing (the animation and the pick's
// sound) on or off. The damage is dealt on the swing's hit frame: every block in reach and
// within the angle then takes the full mining power. It also brakes the character in front
// of blocks (GetMoveDelta, asked each physics step).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/routines/Routine.h"

namespace Kestrova {

class IMineable;
class CameraManager;
class MiningTool;
class Player;
class VfxsManager;

class MiningBehaviour : public engine::Component {
public:
    static constexpr float kCheckIntervalSeconds = 0.25f;
    static constexpr float kMaxLockMoveSeconds = 0.1f;
    static constexpr float kBrakingRayLength = 1.f;
    static constexpr float kWaitMiningAngleDegrees = 45.f;
    // The physics layer of blocks (their objects carry it; the braking ray looks only there).
    static constexpr int kBlocksLayer = 8;
    static constexpr int IsMining = engine::Animator::StringToHash("IsMining");
    static constexpr int IsWaitMining = engine::Animator::StringToHash("IsWaitMining");

    // Called once by the player's set-up.
    void Setup(Player& player, engine::Animator* animator, MiningTool* miningTool);
    // Mining mode on and off (the player enters and leaves a mine).
    void Activate();
    void Deactivate();
    // Empties the player's mining backpack at once when mining ends.
    void ForceDropBackpackResources();
    void SetMiningPower(float power) { miningPower = power; }
    float MiningPower() const { return miningPower; }
    float AttackAngle() const { return attackAngle; }
    void SetAttackAngle(float degrees) { attackAngle = degrees; }
    void SetBlocksLayerMask(engine::LayerMask mask) { blocksLayerMask = mask; }
    // The player's speed factor in [0, 1]: falls to 0 over 0.1 s of walking into a block and
    // rises back over 0.1 s after turning away.
    float GetMoveDelta(const engine::Vec3& origin, const engine::Vec3& direction);

    bool IsActive() const { return isActive; }
    bool IsSwinging() const { return isMining; }
    // The blocks in reach that still exist, in the order they came in.
    std::vector<IMineable*> Mineables() const;
    // Whether a block at that position lies within the attack angle of the facing.
    bool IsValidAttackAngle(const engine::Vec3& targetPosition) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
    void Fields(engine::Archive& a) override;

private:
    engine::Routine MiningChecking();
    void CheckMining();
    void StartMining();
    void StopMining();
    void Hit();
    void ShowHitEffects(IMineable& lastBlock, float hardness);
    void AddMineable(IMineable& mineable);
    void RemoveMineable(IMineable& mineable);
    void ClearMineables();
    void SetPlayerBool(int hash, bool value);

    float attackAngle = 30.f;
    engine::LayerMask blocksLayerMask = engine::LayerBit(kBlocksLayer);
    float miningPower = 0.5f;
    engine::Ref<Player> player;
    engine::Ref<engine::Animator> animator;
    engine::Ref<MiningTool> miningTool;
    bool isMining = false;
    float currentLockMoveTime = 0.f;
    struct InReach {
        IMineable* mineable = nullptr;
        engine::Ref<engine::Object> life; // the block's component: reads as nothing once destroyed
        engine::SubscriptionId minedSubscription = 0;
    };
    std::vector<InReach> mineables;
    engine::RoutineHandle miningCheckingCoroutine;
    int miningLayer = -1;
    VfxsManager* vfxsManager = nullptr;
    engine::Ref<CameraManager> cameraManager;
    bool isActive = false;
};

} // namespace Kestrova
