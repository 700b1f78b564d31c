#pragma once
// What mining hits (a block).
#include <memory>

#include "engine/core/Event.h"

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Kestrova {

class IMiner;

class IMineable {
public:
    virtual ~IMineable() = default;
    // 1: raised when mining destroys it.
    virtual engine::Event<IMineable&>& MinedEvent() = 0;
    // 2: its transform.
    virtual engine::Transform& GetMineableTransform() = 0;
    // 3: its material (hit effects take it).
    virtual std::shared_ptr<engine::Material> Material() = 0;
    // 4: full health; 5: health share after the last hit.
    virtual float DefaultHealth() const = 0;
    virtual float HealthProgress() const = 0;
    // 6: one hit.
    virtual void Mine(float minePower, IMiner& miner) = 0;
};

} // namespace Kestrova
