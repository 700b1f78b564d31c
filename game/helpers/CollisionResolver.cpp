/*
 * Gives an overlapping player time to get out before the object turns solid. From the second
 * enable on, the solid collider goes off and SelfDestroy is scheduled by name, which InvokeMethod
 * answers; until then the trigger callbacks move the player.
 */
#include "game/helpers/CollisionResolver.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/characters/Player.h"

namespace Kestrova {

namespace {
Player* PlayerOf(engine::Collider& collider) { return collider.GetGameObject().GetComponentInParent<Player>(); }
} // namespace

void CollisionResolver::OnEnable() {
    // The flag starts true, so the first enable just clears it and leaves the colliders alone.
    if (isAwakeActivate) {
        isAwakeActivate = false;
        return;
    }
    if (engine::Collider* solid = rigidCollider.Get()) solid->SetEnabled(false);
    Invoke("SelfDestroy", kTriggerOnlySeconds);
}

void CollisionResolver::OnTriggerStay(engine::Collider& other) {
    // The step is fixed per callback, not scaled by time: four callbacks move the player one unit.
    if (Player* player = PlayerOf(other)) player->GetTransform().Translate(engine::Vec3(0.f, 0.f, -kPushStep));
}

void CollisionResolver::OnTriggerExit(engine::Collider& other) {
    if (Player* player = PlayerOf(other)) player->ResetRigidbody();
}

bool CollisionResolver::InvokeMethod(std::string_view method) {
    if (method != "SelfDestroy") return false;
    SelfDestroy();
    return true;
}

void CollisionResolver::SelfDestroy() {
    if (engine::Collider* solid = rigidCollider.Get()) solid->SetEnabled(true);
    if (engine::Collider* trigger = triggerCollider.Get()) GetScene().Destroy(*trigger);
    GetScene().Destroy(*this);
}

void CollisionResolver::Fields(engine::Archive& a) {
    a("triggerCollider", triggerCollider);
    a("rigidCollider", rigidCollider);
}

} // namespace Kestrova
