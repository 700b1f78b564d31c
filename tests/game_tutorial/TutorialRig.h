#pragma once
// A small world for tutorial tests: a player record, analytics that write to the data
// folder, a main canvas, and a tutorial manager whose indicator templates are tiny
// objects written here (an arrow, a hint with its label, a hand and a waypoint).
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "app/Bootstrap.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/services/AnalyticsActivator.h"
#include "game/services/AnalyticsService.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MainCanvas.h"
#include "tests/game_core/GameTestWorld.h"

inline std::shared_ptr<engine::Template> TutorialTemplate(const std::string& objectJson) {
    return std::make_shared<engine::Template>(engine::Json::parse(objectJson));
}

struct TutorialRig {
    explicit TutorialRig(GameTestWorld::DataFolder folder = {}) : t(std::move(folder)) {
        kestrova_app::RegisterAllTypes();
        auto playerRecord = std::make_shared<Kestrova::PlayerDB>();
        t.mediator->Add<Kestrova::PlayerDB>(playerRecord);
        record = playerRecord.get();
        t.Add<Kestrova::AnalyticsManager>("AnalyticsManager");
        AnalyticsActivator::Activate(t.world);
        engine::GameObject& canvasObject = t.world.GetScene().CreateObject("MainCanvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvas = &canvasObject.AddComponent<Kestrova::MainCanvas>();
        manager = &t.Add<Kestrova::TutorialManager>("Tutorial");
        Kestrova::TutorialData& data = manager->tutorialData;
        data.tutorialArrowPrefab = TutorialTemplate(R"({"name":"Arrow","components":[{"type":"TutorialArrow"}]})");
        data.tutorialHintPrefab = TutorialTemplate(
            R"({"name":"Hint","components":[{"type":"RectTransform"},{"type":"Text"},{"type":"TutorialHint","fields":{"text":"Hint#Text"}}]})");
        data.tutorialHandPrefab = TutorialTemplate(R"({"name":"Hand","components":[{"type":"TutorialHand"}]})");
        data.waypointIndicatorPrefab = TutorialTemplate(R"({"name":"Waypoint","components":[{"type":"WaypointIndicator"}]})");
    }

    // A step object under the manager, in child order.
    template <class Step>
    Step& AddStep(const std::string& name) {
        engine::GameObject& object = t.world.GetScene().CreateObject(name, &manager->GetTransform());
        return object.AddComponent<Step>();
    }

    std::string Events() const { return engine::Files::ReadAll(t.Folder() / AnalyticsService::kEventsFileName).value_or(""); }

    GameTestWorld t;
    Kestrova::PlayerDB* record = nullptr;
    Kestrova::MainCanvas* canvas = nullptr;
    Kestrova::TutorialManager* manager = nullptr;
};
