#pragma once
// What the step tests share: indicator templates made in code, a step made on its own
// object and started the way the tutorial manager starts it, and questions about the
// indicators it shows.
//
//   auto& step = AddStep<MoneyZoneTutorialStep>(world, "CollectCoins");
//   step.moneyZone = "Shop/Departments/OreDepartment/MoneyZone";
//   StepProbe probe(step);     // counts completions
//   probe.Start();             // ResolveTargets(), Prepare(false), then Run()
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Bootstrap.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialStepBase.h"
#include "game/tutorial/TutorialTypes.h"

namespace steps_test {

inline std::shared_ptr<engine::Template> IndicatorTemplate(nlohmann::json object) {
    return std::make_shared<engine::Template>(std::move(object));
}

inline Kestrova::TutorialData IndicatorData() {
    kestrova_app::RegisterAllTypes();
    Kestrova::RegisterTutorialTypes(engine::TypeRegistry::Global());
    Kestrova::TutorialData data;
    data.tutorialArrowPrefab = IndicatorTemplate({{"name", "Arrow"}, {"components", {{{"type", "TutorialArrow"}}}}});
    data.waypointIndicatorPrefab = IndicatorTemplate({{"name", "Waypoint"}, {"components", {{{"type", "WaypointIndicator"}}}}});
    data.tutorialHandPrefab = IndicatorTemplate({{"name", "Hand"}, {"components", {{{"type", "TutorialHand"}}}}});
    data.tutorialHintPrefab = IndicatorTemplate({{"name", "Hint"},
                                                 {"components", {{{"type", "TutorialHint"}, {"fields", {{"text", "Hint/Label"}}}}}},
                                                 {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}});
    return data;
}

template <class Step>
Step& AddStep(engine::World& world, const std::string& name) {
    engine::GameObject& object = world.GetScene().CreateObject(name);
    Step& step = object.AddComponent<Step>();
    step.SetupData(IndicatorData());
    return step;
}

struct StepProbe {
    explicit StepProbe(Kestrova::TutorialStepBase& step) : step(step) {
        step.OnTutorialStepComplete.Subscribe([this] { ++completions; });
    }
    // As the manager sets a step up and runs it.
    void Start(bool prepareAsComplete = false) {
        step.ResolveTargets();
        step.Prepare(prepareAsComplete);
        step.Run();
    }

    // An arrow and a waypoint, both under `target`.
    bool Points(const engine::Transform& target) const {
        const auto* arrow = step.Arrow();
        const auto* waypoint = step.Waypoint();
        return arrow && waypoint && arrow->GetTransform().Parent() == &target && waypoint->GetTransform().Parent() == &target;
    }
    bool ShowsNothing() const { return !step.Arrow() && !step.Waypoint() && !step.Hint(); }

    Kestrova::TutorialStepBase& step;
    int completions = 0;
};

} // namespace steps_test
