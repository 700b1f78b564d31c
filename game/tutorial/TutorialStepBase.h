#pragma once
// The base of every tutorial step. Each direct child of the tutorial manager's object
// carries one step; the manager prepares them all at start-up and runs the current one.
//
// A step kind implements three things:
//   IsValid()         whether the world still leaves it anything to do (checked by the
//                     kinds that can be skipped, at the start of their Run)
//   Prepare(complete) once at start-up: a step not yet complete hides, stops or locks what
//                     it reveals later; a complete one leaves the world alone
//   Run()             starts the step and returns; it goes on through waits and handlers
//                     and ends with CompleteTutorialStep() (inside Run when nothing is left)
// and may refuse its authored targets with CheckTargets(): the manager asks every step
// at start-up, logs the answer with the step's name, and a refused step completes as soon
// as it becomes current instead of waiting for something that cannot happen.
//
// The tutorial is a template of its own, so its steps name objects of the rest of the
// scene by scene path ("Shop/Departments/OreDepartment"), in string fields that
// ResolveTargets() looks up with FindSceneTarget when the manager sets the steps up.
//
// Indicators: the arrow, the waypoint and the hint the step spawned last are kept and
// removed together by RemoveIndicators(); the hand separately by RemoveHand(). A destroyed
// step (the manager removes its object with every step when the tutorial ends) removes
// all of them, so nothing of the tutorial stays on screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/tutorial/TutorialData.h"

namespace engine {
class Transform;
class WaypointIndicator;
} // namespace engine

namespace Kestrova {

class TutorialArrow;
class TutorialHand;
class TutorialHint;

class TutorialStepBase : public engine::Component {
public:
    // Raised once, when the step is done.
    engine::Event<> OnTutorialStepComplete;

    virtual bool IsValid() const = 0;
    virtual void Prepare(bool isComplete) = 0;
    virtual void Run() = 0;
    // What the authored targets lack for this step ("targetMineEntrance has no
    // tutorialArrowPoint"), or empty when the step can run.
    virtual std::string CheckTargets() const { return {}; }
    // Looks up the scene objects the step names by path; called before CheckTargets.
    virtual void ResolveTargets() {}

    void SetupData(const TutorialData& tutorialData) { data = tutorialData; }

    TutorialArrow* Arrow() const { return tutorialArrow.Get(); }
    TutorialHint* Hint() const { return tutorialHint.Get(); }
    TutorialHand* Hand() const { return tutorialHand.Get(); }
    engine::WaypointIndicator* Waypoint() const { return waypointIndicator.Get(); }

    void OnDestroy() override;

protected:
    void CompleteTutorialStep();

    // The component T on the scene object at `path`, or nothing (also for an empty path).
    template <class T>
    T* FindSceneTarget(const std::string& path) const {
        engine::GameObject* object = path.empty() ? nullptr : FindSceneObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Each spawn keeps its new indicator in place of the last one without removing that
    // one: call RemoveIndicators first (ShowIndicators does).
    // A waypoint from the template as a child of `target` (it follows the target).
    engine::WaypointIndicator* SpawnWaypoint(engine::Transform& target);
    // A bobbing arrow from the template as a child of `target`.
    TutorialArrow* SpawnArrow(engine::Transform& target);
    // An arrow standing at `position` under `parent`, not following anything.
    TutorialArrow* SpawnArrowAt(engine::Transform& parent, engine::Vec3 position);
    // A hint with this text under the main canvas; nothing for an empty text.
    TutorialHint* SpawnHint(const std::string& text);
    // A pulsing hand as a child of `target` (a button of an open screen).
    TutorialHand* SpawnHand(engine::Transform& target);

    // Removes the arrow, the waypoint and the hint (each only when there is one).
    void RemoveIndicators();
    void RemoveHand();
    // Removes the indicators, then a waypoint (when asked) and an arrow on `target`.
    void ShowIndicators(engine::Transform& target, bool withWaypoint = true);

    engine::Ref<TutorialArrow> tutorialArrow;
    engine::Ref<TutorialHint> tutorialHint;
    engine::Ref<TutorialHand> tutorialHand;
    engine::Ref<engine::WaypointIndicator> waypointIndicator;
    TutorialData data;

private:
    engine::GameObject* FindSceneObject(const std::string& path) const;
    engine::GameObject* Make(const std::shared_ptr<engine::Template>& prefab, const char* field, engine::Transform* parent);
};

} // namespace Kestrova
