/*
 * Gathers stand points once and tracks which are taken. Two lists run in parallel, point i with
 * flag i, and IndexOf turns a transform into that shared index. Choosing and reserving are
 * separate steps: GetPoint and GetRandomPoint change no flag, so a caller has to reserve the
 * result or the next one may be given the same point.
 */
#include "game/helpers/NavMeshTargetPoints.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/tools/extensions/ListExtensions.h"

namespace Kestrova {

void NavMeshTargetPoints::CollectPoints() const {
    if (collected) return;
    // Set before the search, so it happens once; children added afterwards are not picked up.
    collected = true;
    const engine::Transform& self = GetTransform();
    if (engine::Transform* parent = self.Find(kPointsParentName)) {
        for (engine::Transform* child : parent->Children()) points.emplace_back(child);
    }
    if (points.empty()) {
        engine::Log::Error("Not find interaction points for {}!", GetGameObject().Name());
        points.emplace_back(const_cast<engine::Transform*>(&self));
    }
    // Sized after the fallback point is added, so that index 0 has a flag in that case too.
    reserved.assign(points.size(), false);
}

int NavMeshTargetPoints::InteractPointsAmount() const {
    CollectPoints();
    return static_cast<int>(points.size());
}

int NavMeshTargetPoints::IndexOf(const engine::Transform& point) const {
    CollectPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].Get() == &point) return static_cast<int>(i);
    return -1;
}

// Does no collecting or range check itself; callers run CollectPoints first and stay below
// points.size().
bool NavMeshTargetPoints::IsFree(std::size_t index) const { return !reserved[index] && points[index]; }

bool NavMeshTargetPoints::HasAvailablePoint() const { return GetPoint() != nullptr; }

engine::Transform* NavMeshTargetPoints::GetPoint() const {
    CollectPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (IsFree(i)) return points[i].Get();
    return nullptr;
}

engine::Transform* NavMeshTargetPoints::GetRandomPoint() {
    CollectPoints();
    std::vector<engine::Transform*> free;
    // Filters before drawing: with four points and number 1 reserved, the draw is among 0, 2 and
    // 3.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (IsFree(i)) free.push_back(points[i].Get());
    if (free.empty()) return nullptr;
    return ListExtensions::Random(free, GetWorld().GetRandom());
}

// The mark is a flag, not a count, so reserving twice is undone by a single
// UnReserveInteractPoint.
void NavMeshTargetPoints::ReserveInteractPoint(engine::Transform& point) {
    if (const int index = IndexOf(point); index >= 0) reserved[static_cast<std::size_t>(index)] = true;
}

void NavMeshTargetPoints::UnReserveInteractPoint(engine::Transform& point) {
    if (const int index = IndexOf(point); index >= 0) reserved[static_cast<std::size_t>(index)] = false;
}

bool NavMeshTargetPoints::IsReserved(const engine::Transform& point) const {
    const int index = IndexOf(point);
    return index >= 0 && reserved[static_cast<std::size_t>(index)];
}

void NavMeshTargetPoints::Fields(engine::Archive& a) {
    a("offsetDistance", offsetDistance);
    a("offsetAngleStep", offsetAngleStep);
}

} // namespace Kestrova
