/*
 * Spawns, keeps and removes the on-screen pointers that a tutorial step shows. Each spawn goes
 * through Make, which instantiates a prefab from the step's data under a given parent, and the
 * component found on the result is stored in a member Ref. Those Refs are the shared state: a
 * later spawn overwrites them, and the removal methods destroy whatever object they still reach.
 */
#include "game/tutorial/TutorialStepBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/Mediator.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/MainCanvas.h"

namespace Kestrova {

namespace {

template <class T>
void DestroyKept(engine::Ref<T>& kept) {
    // Destroys the whole game object that carries the component. Reset leaves the Ref empty, so a
    // second call, as when OnDestroy follows RemoveIndicators, finds nothing to destroy.
    if (T* indicator = kept.Get()) indicator->GetGameObject().GetScene().Destroy(indicator->GetGameObject());
    kept.Reset();
}

} // namespace

void TutorialStepBase::CompleteTutorialStep() { OnTutorialStepComplete.Invoke(); }

engine::GameObject* TutorialStepBase::FindSceneObject(const std::string& path) const { return GetScene().Find(path); }

// `field` only names the absent prefab in the log. The spawns pass the null on, so a step with
// incomplete data runs without that indicator.
engine::GameObject* TutorialStepBase::Make(const std::shared_ptr<engine::Template>& prefab, const char* field,
                                           engine::Transform* parent) {
    if (!prefab) {
        engine::Log::Error("Tutorial step {}: the tutorial data has no {}", GetGameObject().Name(), field);
        return nullptr;
    }
    return GetScene().Instantiate(*prefab, parent);
}

engine::WaypointIndicator* TutorialStepBase::SpawnWaypoint(engine::Transform& target) {
    engine::GameObject* made = Make(data.waypointIndicatorPrefab, "waypointIndicatorPrefab", &target);
    waypointIndicator = made ? made->GetComponent<engine::WaypointIndicator>() : nullptr;
    return waypointIndicator.Get();
}

TutorialArrow* TutorialStepBase::SpawnArrow(engine::Transform& target) {
    engine::GameObject* made = Make(data.tutorialArrowPrefab, "tutorialArrowPrefab", &target);
    tutorialArrow = made ? made->GetComponent<TutorialArrow>() : nullptr;
    if (tutorialArrow) tutorialArrow->StartAnimation();
    return tutorialArrow.Get();
}

TutorialArrow* TutorialStepBase::SpawnArrowAt(engine::Transform& parent, engine::Vec3 position) {
    engine::GameObject* made = Make(data.tutorialArrowPrefab, "tutorialArrowPrefab", &parent);
    // Returns before tutorialArrow is touched, whereas a failed SpawnArrow sets it to null.
    if (!made) return nullptr;
    made->GetTransform().SetPositionAndRotation(position, engine::Quat(1.f, 0.f, 0.f, 0.f));
    tutorialArrow = made->GetComponent<TutorialArrow>();
    if (tutorialArrow) tutorialArrow->StartAnimation();
    return tutorialArrow.Get();
}

TutorialHint* TutorialStepBase::SpawnHint(const std::string& text) {
    // Lets steps pass their authored hint without testing it; a hint kept from before stays kept.
    if (text.empty()) return nullptr;
    Mediator* mediator = Mediator::Instance();
    MainCanvas* canvas = mediator ? mediator->Get<MainCanvas>() : nullptr;
    if (!canvas) {
        engine::Log::Error("Tutorial step {}: no main canvas for the hint '{}'", GetGameObject().Name(), text);
        return nullptr;
    }
    engine::GameObject* made = Make(data.tutorialHintPrefab, "tutorialHintPrefab", &canvas->GetTransform());
    tutorialHint = made ? made->GetComponent<TutorialHint>() : nullptr;
    if (tutorialHint) tutorialHint->SetText(text);
    return tutorialHint.Get();
}

TutorialHand* TutorialStepBase::SpawnHand(engine::Transform& target) {
    engine::GameObject* made = Make(data.tutorialHandPrefab, "tutorialHandPrefab", &target);
    tutorialHand = made ? made->GetComponent<TutorialHand>() : nullptr;
    if (tutorialHand) tutorialHand->StartAnimation();
    return tutorialHand.Get();
}

void TutorialStepBase::RemoveIndicators() {
    DestroyKept(waypointIndicator);
    DestroyKept(tutorialArrow);
    DestroyKept(tutorialHint);
}

void TutorialStepBase::RemoveHand() { DestroyKept(tutorialHand); }

void TutorialStepBase::ShowIndicators(engine::Transform& target, bool withWaypoint) {
    // Has to come first: the spawns below overwrite the Refs, and an arrow on an earlier target
    // would then be out of reach of any removal. The hand is left alone.
    RemoveIndicators();
    if (withWaypoint) SpawnWaypoint(target);
    SpawnArrow(target);
}

void TutorialStepBase::OnDestroy() {
    // The indicators are parented to their targets or to the main canvas, not to the step, so they
    // do not go with its object.
    RemoveIndicators();
    RemoveHand();
}

} // namespace Kestrova
