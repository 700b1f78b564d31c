#pragma once
// Opens screens on demand under the main canvas, from the first template of the screens
// configuration whose root carries a component of the requested class (or a class derived
// from it). Every call makes a new screen; OnPushScreen announces it after its Setup.
//
//   if (auto* blackout = screens->OpenScreen<BlackoutScreen>()) blackout->AppearanceAnimation(0.5f);
//
// The manager keeps no list of open screens: whoever needs one keeps the pointer it got.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/configs/ScreensConfig.h"
#include "game/ui/screens/ScreenBase.h"

namespace Kestrova {

class MainCanvas;

class ScreensManager : public engine::Component {
public:
    engine::Event<ScreenBase&> OnPushScreen;
    std::shared_ptr<ScreensConfig> config;

    void Awake() override;
    void Fields(engine::Archive& a) override;

    // A start-up step: finds the main canvas and opens the game screen.
    void Setup();

    // The new screen, or nothing when no template is of class T (nothing is made then).
    template <class T>
    T* OpenScreen() {
        return dynamic_cast<T*>(OpenFirst([](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
    }

private:
    using ClassTest = std::function<bool(const engine::Component&)>;
    ScreenBase* OpenFirst(const ClassTest& isWanted);
    const engine::Template* FirstTemplateOf(const ClassTest& isWanted) const;

    engine::Ref<MainCanvas> mainCanvas;
};

} // namespace Kestrova
