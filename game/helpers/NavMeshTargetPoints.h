#pragma once
// Stand points that walking characters reserve, so that two of them never wait on the same
// spot (customers at a shelf). The points are the children of the child "InteractPoints",
// in child order, gathered on first use. Without any (an error is logged) the component
// offers its own transform as its only point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrova {

class NavMeshTargetPoints : public engine::Component {
public:
    static constexpr const char* kPointsParentName = "InteractPoints";

    int InteractPointsAmount() const;
    bool HasAvailablePoint() const;
    // The first free point in child order, or nothing.
    engine::Transform* GetPoint() const;
    // A random free point, or nothing; reserves nothing.
    engine::Transform* GetRandomPoint();
    // A point that is not one of this component's marks nothing.
    void ReserveInteractPoint(engine::Transform& point);
    void UnReserveInteractPoint(engine::Transform& point);
    bool IsReserved(const engine::Transform& point) const;

    void Fields(engine::Archive& a) override;

private:
    void CollectPoints() const;
    // Not reserved, and the point still exists.
    bool IsFree(std::size_t index) const;
    int IndexOf(const engine::Transform& point) const;

    // Editor settings kept for the authored data; nothing reads them.
    float offsetDistance = 1.f;
    float offsetAngleStep = 25.f;
    mutable std::vector<engine::Ref<engine::Transform>> points;
    mutable std::vector<bool> reserved; // by index of points
    mutable bool collected = false;
};

} // namespace Kestrova
