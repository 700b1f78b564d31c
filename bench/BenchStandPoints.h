#pragma once
// More places for customers at a shelf of the bundled shop floor: rows of five behind its
// first stand point, up to `total` points. Added before the shop floor's start-up, which
// takes the shelf's points as they are then.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

inline void AddShelfStandPoints(engine::Scene& scene, engine::GameObject& shelf, int total) {
    engine::Transform* parent = shelf.GetTransform().Find("StandPoints/InteractPoints");
    if (!parent || parent->Children().empty()) return;
    const engine::Transform& first = *parent->Children().front();
    for (int i = static_cast<int>(parent->Children().size()); i < total; ++i) {
        engine::GameObject& point = scene.CreateObject("ExtraPoint" + std::to_string(i), parent);
        const float row = static_cast<float>(i / 5);
        const float column = static_cast<float>(i % 5) - 2.f;
        point.GetTransform().SetLocalPosition(first.LocalPosition() + engine::Vec3(column * 0.7f, 0.f, -0.8f * row));
    }
}
