#pragma once
// A tap target. A tap clicks the button when the topmost tap-catching graphic under the
// point is the button's own or one below it in the hierarchy, and the button is
// interactable (its flag, enabled, and every CanvasGroup above it interactable).
// onClick is for code; onClickCalls are wired in scene files (a component and a method
// name, called through InvokeMethod) and run after the code handlers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {

struct UiCall {
    Ref<Component> target;
    std::string method;
    void Fields(Archive& a) {
        a("target", target);
        a("method", method);
    }
};

class Button : public Component {
public:
    bool interactable = true;
    std::vector<UiCall> onClickCalls;
    Event<> onClick;

    bool IsInteractable() const;
    // Raises the click when interactable; returns whether it did.
    bool Click();

    void Fields(Archive& a) override;
};

// True when no CanvasGroup from `object` up (until one that ignores its parents) refuses interaction.
bool GroupsAllowInteraction(const GameObject& object);

} // namespace engine
