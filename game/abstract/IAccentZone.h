#pragma once
// The trigger box a sales department lays over the zone it keeps locked until it is bought:
// a player standing in it is shown the department's machine. The department makes it from a
// template, points it at the machine and sizes it like the locked zone's box.
namespace engine {
class BoxCollider;
class Transform;
} // namespace engine

namespace Kestrova {

class IAccentZone {
public:
    virtual ~IAccentZone() = default;
    virtual void SetTarget(engine::Transform& target) = 0;
    // Copies the box's centre and size into the zone's own trigger.
    virtual void SetSize(const engine::BoxCollider& box) = 0;
};

} // namespace Kestrova
