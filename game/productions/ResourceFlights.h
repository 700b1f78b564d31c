#pragma once
// How carried items move between holders. Every move runs on the item itself and sits in
// its flight slot (Resource::BeginFlight), so a new move, or the item going back to its
// pool, always ends the previous one first: the item is only ever bound for one holder.
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Curve;
class Transform;
} // namespace engine

namespace Kestrova {

class Resource;

using LandingAction = std::function<void()>;

// One hop of `power` to `localPosition` in the item's parent space over `duration`, turning
// to `localRotation` over the first half; `landed` runs when the hop ends.
void StartJump(Resource& resource, const engine::Vec3& localPosition, const engine::Quat& localRotation, float power,
               float duration, LandingAction landed);

// An arc of `height` toward a point in `target`'s space, read anew every frame (the target
// may move), eased by `curve` (linear when empty). At the end the item is parented to
// `target` at that point and `landed` runs.
struct HomingFlight {
    engine::Vec3 targetLocalPosition{0.f};
    engine::Quat targetLocalRotation{1.f, 0.f, 0.f, 0.f};
    float duration = 0.f;
    float height = 0.f;
    bool ignoreRotation = false;
    std::shared_ptr<const engine::Curve> curve;
};
void StartHomingFlight(Resource& resource, engine::Transform& target, const HomingFlight& flight, LandingAction landed);

// A straight local move (a zone re-laying its items); nothing runs at the end.
void StartLocalMove(Resource& resource, const engine::Vec3& localPosition, float duration);

} // namespace Kestrova
