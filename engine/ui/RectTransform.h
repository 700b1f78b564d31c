#pragma once
// Where an interface element sits inside its parent's rectangle, in canvas units with y
// pointing down: anchors are points of the parent rectangle ((0, 0) its top left, (1, 1)
// its bottom right). With both anchors at one point the element has the size sizeDelta
// and its pivot sits at that point plus anchoredPosition; with anchors apart the element
// stretches with the parent and sizeDelta is added to the anchored span.
//
// The object's local scale scales the element and everything below it about its pivot;
// its local z rotation turns only how the element itself is drawn. The transform's
// position is not used by the layout. An object below a canvas without a RectTransform
// covers its parent's rectangle.
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f};

    // The rectangle inside a parent rectangle (same units, before any scale).
    UiRect LayoutInParent(const UiRect& parent) const;
    // Computed now from the parents and the current screen size: the rectangle in canvas
    // units before scales (width and height are what code sizing the element wants).
    UiRect ComputeRect() const;
    Vec2 ComputeSize() const { return ComputeRect().size; }

    // From the last layout pass (UiSystem): pixels, axis-aligned bounds on screen, and the
    // four corners (top left, top right, bottom right, bottom left).
    const UiRect& ScreenRect() const { return screenRect_; }
    const std::array<Vec2, 4>& ScreenCorners() const { return screenCorners_; }
    bool WasLaidOut() const { return laidOutFrame_ >= 0; }

    // Anchor both corners at one point (keeps sizeDelta).
    void SetAnchors(Vec2 point) { anchorMin = anchorMax = point; }
    // Anchors (0, 0)-(1, 1), no offsets: covers the parent.
    void Stretch();

    // Stored by the layout pass.
    void SetLayoutResult(const UiRect& screenRect, const std::array<Vec2, 4>& corners, int pass) {
        screenRect_ = screenRect;
        screenCorners_ = corners;
        laidOutFrame_ = pass;
    }

    void Fields(Archive& a) override;

private:
    UiRect screenRect_;
    std::array<Vec2, 4> screenCorners_{};
    int laidOutFrame_ = -1;
};

} // namespace engine
