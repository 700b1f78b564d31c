#pragma once
// Stand points that walking characters reserve, so that two of them never wait on the same
// spot (customers at a shelf). The points are the children of the child "InteractPoints",
// in child order; without any the component offers its own transform as its only point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrova {

class NavMeshTargetPoints : public engine::Component {
public:
    static constexpr const char* kPointsParentName = "InteractPoints";

    void Awake() override;

    int InteractPointsAmount() const { return static_cast<int>(points.size()); }
    bool HasAvailablePoint() const;
    // The first free point in child order, or nothing.
    engine::Transform* GetPoint();
    // A random free point, or nothing; reserves nothing.
    engine::Transform* GetRandomPoint();
    // A point that is not one of this component's marks nothing.
    void ReserveInteractPoint(engine::Transform& point);
    void UnReserveInteractPoint(engine::Transform& point);
    bool IsReserved(const engine::Transform& point) const;

    void Fields(engine::Archive& a) override;

private:
    void CollectPoints();
    int IndexOf(const engine::Transform& point) const;

    // Editor settings kept for the authored data; nothing reads them.
    float offsetDistance = 1.f;
    float offsetAngleStep = 25.f;
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<bool> reserved; // by index of points
    bool collected = false;
};

} // namespace Kestrova
