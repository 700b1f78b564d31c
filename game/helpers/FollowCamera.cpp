/*
 * Places its object at the target plus the offset, looking back along that offset: by default a
 * target at (2, 0, 5) gives (2, 11, -3). Without a target it stays put.
 */
#include "game/helpers/FollowCamera.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace Kestrova {

void FollowCamera::LateUpdate() {
    const engine::Transform* followed = target.Get();
    if (!followed) return;
    const engine::Vec3 focus = followed->Position();
    GetTransform().SetPositionAndRotation(focus + offset,
                                          engine::math::LookRotation(-offset, engine::math::kUp, GetTransform().Rotation()));
}

void FollowCamera::Fields(engine::Archive& a) {
    a("target", target);
    a("offset", offset);
}

} // namespace Kestrova
