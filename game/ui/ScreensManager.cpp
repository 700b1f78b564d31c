/*
 * Turns a requested screen class into a live screen: templates are searched in configuration
 * order, the first match is instantiated under the main canvas, and the matching component is set
 * up and then announced. The same class test runs twice, first on throwaway components made from
 * the template's JSON, then on the components of the real copy. Setup has to run before a screen
 * can open, since it fills mainCanvas.
 */
#include "game/ui/ScreensManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Mediator.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/screens/GameScreen.h"

namespace Kestrova {

namespace {

// Whether the root object of a template carries a component that passes the test. The
// template is only JSON, so each named class is made once, bare, to be asked.
bool RootCarries(const engine::Template& prefab, const std::function<bool(const engine::Component&)>& isWanted) {
    // A template without a component array does not match, and entries without a string type or
    // with a name the registry cannot create are passed over.
    const auto components = prefab.Object().find("components");
    if (components == prefab.Object().end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        const auto type = component.find("type");
        if (type == component.end() || !type->is_string()) continue;
        const auto made = engine::TypeRegistry::Global().CreateComponent(type->get<std::string>());
        if (made && isWanted(*made)) return true;
    }
    return false;
}

} // namespace

void ScreensManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<ScreensManager>(this);
}

void ScreensManager::Fields(engine::Archive& a) { a("config", config); }

void ScreensManager::Setup() {
    Mediator* mediator = Mediator::Instance();
    mainCanvas = mediator ? mediator->Get<MainCanvas>() : nullptr;
    if (!mainCanvas) engine::Log::Error("ScreensManager: no MainCanvas in the scene, screens cannot open");
    // OpenScreen returns nothing without a canvas too, so a missing canvas logs both errors.
    if (!OpenScreen<GameScreen>()) engine::Log::Error("ScreensManager: the screens configuration has no GameScreen template");
}

const engine::Template* ScreensManager::FirstTemplateOf(const ClassTest& isWanted) const {
    if (!config) return nullptr;
    for (const auto& prefab : config->ScreensPrefabs)
        if (prefab && RootCarries(*prefab, isWanted)) return prefab.get();
    return nullptr;
}

ScreenBase* ScreensManager::OpenFirst(const ClassTest& isWanted) {
    const engine::Template* prefab = FirstTemplateOf(isWanted);
    if (!prefab || !mainCanvas) return nullptr;
    engine::GameObject* copy = GetScene().Instantiate(*prefab, &mainCanvas->GetTransform());
    if (!copy) return nullptr;
    ScreenBase* screen = nullptr;
    // The copy may carry several screen components; taking the first that passes the test is what
    // lets the cast in OpenScreen succeed.
    for (ScreenBase* candidate : copy->GetComponents<ScreenBase>())
        if (isWanted(*candidate)) {
            screen = candidate;
            break;
        }
    if (!screen) return nullptr;
    screen->Setup();
    OnPushScreen.Invoke(*screen);
    return screen;
}

} // namespace Kestrova
