#pragma once
// The interface model of a world: lays out every root canvas for a screen size, answers
// which element is topmost at a screen point, turns taps into button clicks and flattens
// everything into a UiDrawList for the renderer (which never walks the hierarchy).
//
// Layout, hit tests and the draw list share one pass: Layout() places everything for the
// screen size of CameraSystem, Layout(size) for another size, and BuildDrawList lays out
// again for the size it is given. Raycast and ButtonAt read the last pass; Tap lays out
// first, so a headless test can tap a button right after building it. Every frame ends
// with a pass (after destroyed objects are gone), so the last pass never shows them.
//
// Touches fed to the world's InputSystem reach the interface before the joystick (see
// UiPointerInput): the headless runner's scripted taps click buttons like real ones.
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/SpriteTable.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiPointerInput.h"

namespace engine {

class Button;
class Canvas;
class WaypointIndicator;
class World;

class UiSystem final : public System {
public:
    static UiSystem& Of(World& world);

    void Draw() override;
    void OnSceneClearing() override;

    SpriteTable& Sprites() { return sprites_; }
    const SpriteTable& Sprites() const { return sprites_; }

    void Layout();
    void Layout(Vec2 screenSize);
    // Graphics of the last pass in draw order (later ones on top).
    const std::vector<UiElement>& Elements() const { return elements_; }
    Vec2 LayoutScreenSize() const { return layoutScreen_; }

    // The topmost graphic under the point that catches taps, or nullptr.
    const UiElement* Raycast(Vec2 point) const;
    // The button a tap at the point would click: the first enabled button from the
    // topmost graphic up through its parents, when that button is interactable.
    Button* ButtonAt(Vec2 point) const;
    // Lays out, then clicks the button under the point; returns it (nullptr: nothing clicked).
    Button* Tap(Vec2 point);

    // Lays out for this screen and returns the frame's draw list (valid until the next call).
    const UiDrawList& BuildDrawList(float screenWidth, float screenHeight);

    // Root canvases in draw order for a screen of this size.
    std::vector<Canvas*> CanvasesInDrawOrder(Vec2 screenSize) const;

    // Registration by the components themselves.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(WaypointIndicator& indicator);
    void Remove(WaypointIndicator& indicator);
    long long NextEnableOrder() { return ++enableCounter_; }

    const UiPointerInput& PointerInput() const { return pointerInput_; }

private:
    void AppendElement(const UiElement& element, UiDrawList& list) const;
    void AppendWaypoints(Vec2 screenSize, UiDrawList& list) const;
    void ListenToPointers();

    SpriteTable sprites_;
    std::vector<Canvas*> canvases_;
    std::vector<WaypointIndicator*> waypoints_;
    std::vector<UiElement> elements_;
    std::size_t firstScreenElement_ = 0;
    Vec2 layoutScreen_{0.f};
    int pass_ = 0;
    long long enableCounter_ = 0;
    UiDrawList drawList_;
    UiPointerInput pointerInput_{*this};
    bool listening_ = false;
};

} // namespace engine
