/*
 * Claims touches that land on the interface and remembers by pointer id which button each went
 * down on, so the release can compare it with the button then under the pointer.
 */
#include "engine/ui/UiPointerInput.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool UiPointerInput::OnPointerDown(const PointerEvent& event) {
    ui_.Layout();
    const UiElement* hit = ui_.Raycast(event.position);
    if (!hit) return false;
    Button* button = ui_.ButtonAt(event.position);
    if (!button && hit->canvas->IsWorldSpace()) return false;
    // A screen graphic without a button stores a null Ref: the touch is claimed, but its release
    // clicks nothing.
    pressed_.emplace_back(event.pointerId, Ref<Button>(button));
    return true;
}

void UiPointerInput::OnPointerUp(const PointerEvent& event) {
    auto it = std::find_if(pressed_.begin(), pressed_.end(), [&](const auto& p) { return p.first == event.pointerId; });
    if (it == pressed_.end()) return;
    Button* pressed = it->second.Get();
    pressed_.erase(it);
    if (!pressed) return;
    ui_.Layout();
    if (ui_.ButtonAt(event.position) == pressed) pressed->Click();
}

Button* UiPointerInput::PressedButton(int pointerId) const {
    for (const auto& [id, button] : pressed_)
        if (id == pointerId) return button.Get();
    return nullptr;
}

} // namespace engine
