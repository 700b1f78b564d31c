#pragma once
// A world with one screen-space canvas at one pixel per unit, and builders for elements.
#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

// Counts the calls of one method by name, for clicks wired in scene data.
class MethodCounter : public engine::Component {
public:
    std::string method = "Open";
    int calls = 0;
    bool InvokeMethod(std::string_view name) override {
        if (name != method) return false;
        ++calls;
        return true;
    }
};

struct UiWorld {
    engine::World world;
    engine::UiSystem* ui = nullptr;
    engine::Canvas* canvas = nullptr;

    explicit UiWorld(engine::Vec2 screen = {1080.f, 1920.f}) {
        engine::CameraSystem::Of(world).SetScreenSize(screen);
        ui = &engine::UiSystem::Of(world);
        engine::GameObject& root = world.GetScene().CreateObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    }

    engine::Transform& Root() { return canvas->GetTransform(); }

    // The main camera at the origin, looking along +z.
    engine::Camera& AddCamera() {
        return world.GetScene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    }

    // An element placed by its top-left corner and size inside the parent.
    engine::RectTransform& Place(const std::string& name, engine::Transform& parent, engine::UiRect rect) {
        engine::GameObject& o = world.GetScene().CreateObject(name, &parent);
        auto& r = o.AddComponent<engine::RectTransform>();
        r.SetAnchors({0.f, 0.f});
        r.pivot = {0.f, 0.f};
        r.anchoredPosition = rect.min;
        r.sizeDelta = rect.size;
        return r;
    }

    engine::Button& AddButton(const std::string& name, engine::Transform& parent, engine::UiRect rect) {
        engine::RectTransform& r = Place(name, parent, rect);
        r.GetGameObject().AddComponent<engine::Image>().sprite = "button";
        return r.GetGameObject().AddComponent<engine::Button>();
    }
};

} // namespace ui_test
