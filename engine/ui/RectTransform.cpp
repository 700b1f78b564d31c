/*
 * Works out an element's rectangle on demand: LocalRectOf recurses up to the root canvas, then
 * each level is laid out inside its parent's rectangle on the way back down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

UiRect LocalRectOf(const GameObject& object, Vec2 screenSize) {
    const Transform* parent = object.GetTransform().Parent();
    // Only a root canvas ends the recursion here; a nested canvas goes on and is placed by its
    // RectTransform like any other element.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->RootRect(screenSize);
    // With no root canvas above, the topmost object is laid out in the whole screen, in unscaled
    // pixels.
    const UiRect parentRect = parent ? LocalRectOf(parent->GetGameObject(), screenSize) : UiRect{Vec2(0.f), screenSize};
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->LayoutInParent(parentRect) : parentRect;
}

} // namespace

UiRect RectTransform::LayoutInParent(const UiRect& parent) const {
    const Vec2 lowAnchor = parent.PointAt(anchorMin);
    const Vec2 highAnchor = parent.PointAt(anchorMax);
    const Vec2 span = highAnchor - lowAnchor;
    const Vec2 size = span + sizeDelta;
    // Anchors 0 and 1 across a parent 400 wide, with sizeDelta -20, pivot 0.5 and no offset, give
    // size 380, pivot at 200 and left edge at 10.
    const Vec2 pivotPosition = lowAnchor + span * pivot + anchoredPosition;
    return {pivotPosition - size * pivot, size};
}

UiRect RectTransform::ComputeRect() const {
    return LocalRectOf(GetGameObject(), CameraSystem::Of(GetWorld()).ScreenSize());
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    anchoredPosition = Vec2(0.f);
    sizeDelta = Vec2(0.f);
}

void RectTransform::Fields(Archive& a) {
    a("anchorMin", anchorMin);
    a("anchorMax", anchorMax);
    a("pivot", pivot);
    a("anchoredPosition", anchoredPosition);
    a("sizeDelta", sizeDelta);
}

} // namespace engine
