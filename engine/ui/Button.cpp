/*
 * Decides whether a click is accepted and delivers it. The button's flag and active state are
 * checked first, then the groups up the hierarchy, and only an accepted click reaches the
 * handlers.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            // The group's own flag is tested before this, so a group that ignores its parents can
            // still refuse.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetGameObject()); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    // Loops over a copy, because an invoked method may change onClickCalls and invalidate the
    // iterators.
    for (const UiCall& call : std::vector<UiCall>(onClickCalls))
        if (Component* target = call.target.Get()) target->InvokeMethod(call.method);
    return true;
}

void Button::Fields(Archive& a) {
    a("interactable", interactable);
    a("onClickCalls", onClickCalls);
}

} // namespace engine
