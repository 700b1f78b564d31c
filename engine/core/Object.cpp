/*
 * Hands out instance ids from one shared counter, starting at 1, and clears the life flag that
 * Refs watch.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int g_nextInstanceId = 0;
}

Object::Object() : instanceId_(++g_nextInstanceId), alive_(std::make_shared<bool>(true)) {}
Object::~Object() { *alive_ = false; }

namespace detail {
const Object* OwnerOf(const Transform* transform) {
    return &transform->GetGameObject();
}
} // namespace detail
} // namespace engine
