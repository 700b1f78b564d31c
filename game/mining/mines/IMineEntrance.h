#pragma once
// What the mines controller asks of the mine entrances on the surface: entrance i belongs to
// mine i, shows whether its mine is locked, open or completed, ticks off the levels done and
// carries the points where the grinder's shop part stands beside it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Task.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Kestrova {

class IMineEntrance {
public:
    virtual ~IMineEntrance() = default;
    virtual void Setup(const std::string& mineName, int levelCount) = 0;
    virtual void Lock() = 0;
    // isUnlocked false shows the unlock zone.
    virtual void UnLock(int mineLevelIndex, bool isUnlocked) = 0;
    virtual void Complete() = 0;
    virtual void UnlockImmediate() = 0;
    // The animated check of a finished level.
    virtual engine::Task<> UpdateMineLevel(int mineLevelIndex, bool immediate) = 0;
    virtual engine::Task<> CompleteAnimation() = 0;
    virtual engine::Transform* GrinderOreOutputGroupPoint() const = 0;
    virtual engine::Transform* GrinderGemOutputGroupPoint() const = 0;

    // What the trips between yard and mine read: the trigger the player stops in (switched
    // off while the player walks out of it), where the player comes back up, the walk out.
    virtual engine::Collider* InteractCollider() const { return nullptr; }
    virtual engine::Transform* PlayerReturnPoint() const { return nullptr; }
    virtual std::vector<engine::Ref<engine::Transform>> PlayerOutPoints() const { return {}; }
    // Open for entering: a locked, waiting or completed entrance is not.
    virtual bool IsActiveEntrance() const { return false; }
};

} // namespace Kestrova
