#pragma once
// The transform of the scene object at a path, for steps that point at a bare object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Kestrova {

// Nothing for an empty path or one that names no object.
inline engine::Transform* SceneTransform(const engine::Component& step, const std::string& path) {
    engine::GameObject* object = path.empty() ? nullptr : step.GetScene().Find(path);
    return object ? &object->GetTransform() : nullptr;
}

} // namespace Kestrova
