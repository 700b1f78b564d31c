#pragma once
// A core game world with a main canvas and a screens manager whose configuration the
// test fills with screen templates written as JSON.
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/ScreensManager.h"
#include "game/ui/ScreensTypes.h"
#include "tests/game_core/GameTestWorld.h"

struct ScreensTestWorld {
    GameTestWorld t;
    Kestrova::MainCanvas* canvas = nullptr;
    Kestrova::ScreensManager* screens = nullptr;

    ScreensTestWorld() {
        engine::RegisterUiTypes(engine::TypeRegistry::Global());
        Kestrova::RegisterScreensTypes(engine::TypeRegistry::Global());
        engine::GameObject& canvasObject = t.world.GetScene().CreateObject("MainCanvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvas = &canvasObject.AddComponent<Kestrova::MainCanvas>();
        screens = &t.Add<Kestrova::ScreensManager>("ScreensManager");
        screens->config = std::make_shared<Kestrova::ScreensConfig>();
    }

    // A screen template whose root, named `name`, carries these components and children
    // (the items of the two JSON lists).
    void AddScreen(const std::string& name, const std::string& components, const std::string& children = "") {
        screens->config->ScreensPrefabs.push_back(std::make_shared<engine::Template>(engine::Json::parse(
            R"({"name":")" + name + R"(","components":[{"type":"RectTransform"},)" + components + R"(],"children":[)" + children + "]}")));
    }
    // A blackout screen with its dark image, clear to begin with.
    void AddBlackout(const std::string& name) {
        AddScreen(name, R"({"type":"Image","fields":{"color":[0,0,0,0]}},{"type":"BlackoutScreen","fields":{"darkImage":")" + name +
                            R"(#Image"}})");
    }

    engine::Transform& CanvasTransform() { return canvas->GetTransform(); }
};
