/*
 * Keeps the registered canvases and waypoints, lays them out and answers from the result. Hit
 * tests read the element list backwards and the draw list reads it forwards, so both agree on what
 * is on top. World-space canvases are sorted before screen-space ones, and the index where the
 * screen elements begin is where waypoints are inserted. A pointer returned by a hit test refers
 * into that list, which the next layout refills, so it must be used before then.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/PointerList.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/WaypointIndicator.h"

namespace engine {
namespace {

Vec4 Faded(Vec4 color, float alpha) { return {color.x, color.y, color.z, color.w * alpha}; }

// Corners of `rect` turned about `pivot` (clockwise degrees on screen).
std::array<Vec2, 4> TurnedCorners(const UiRect& rect, Vec2 pivot, float degrees) {
    const Vec2 lo = rect.min, hi = rect.Max();
    std::array<Vec2, 4> c{lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
    if (degrees == 0.f) return c;
    const float s = std::sin(glm::radians(degrees)), k = std::cos(glm::radians(degrees));
    for (Vec2& p : c) {
        const Vec2 d = p - pivot;
        p = pivot + Vec2(k * d.x - s * d.y, s * d.x + k * d.y);
    }
    return c;
}

// The largest rectangle of the aspect (width / height) centred in `rect`.
UiRect FitAspect(const UiRect& rect, float aspect) {
    // Without a positive aspect and height there is no ratio to compare, so the rectangle is kept.
    // Otherwise the tighter side decides: 200 x 100 at aspect 1 becomes 100 x 100, moved in by 50
    // on the left.
    if (aspect <= 0.f || rect.size.y <= 0.f) return rect;
    Vec2 size = rect.size;
    if (size.x / size.y > aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    return {rect.Center() - size * 0.5f, size};
}

} // namespace

UiSystem& UiSystem::Of(World& world) { return world.GetOrAddSystem<UiSystem>(); }

void UiSystem::Draw() {
    // Leftover elements force one more pass after the last canvas is removed, which empties the
    // list.
    if (!canvases_.empty() || !elements_.empty()) Layout();
}

// Elements hold raw pointers to objects, graphics and canvases, which must not be followed once
// the scene is gone.
void UiSystem::OnSceneClearing() { elements_.clear(); }

void UiSystem::ListenToPointers() {
    // Runs for each canvas added, but the handler must be registered once.
    if (listening_) return;
    GetWorld().GetOrAddSystem<InputSystem>().Pointers().Add(pointerInput_, PointerPriority::Interface);
    listening_ = true;
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder(Vec2 screenSize) const {
    struct Entry {
        Canvas* canvas;
        float distance;
    };
    std::vector<Entry> world, screen;
    for (Canvas* c : canvases_) {
        // Nested canvases are reached through their root's tree; listing them too would place them
        // twice.
        if (!c->IsRootCanvas()) continue;
        if (!c->IsWorldSpace()) {
            screen.push_back({c, 0.f});
            continue;
        }
        const Camera* camera = c->EventCamera();
        if (!camera) continue;
        const CameraProjection view = camera->Projection(screenSize);
        // Depth along the view direction, not straight-line distance: an offset of 3 sideways and
        // 4 forward counts as 4, not 5.
        world.push_back({c, glm::dot(c->GetTransform().Position() - view.position, view.Forward())});
    }
    // sortingOrder outranks depth: order 1 at depth 20 still draws over order 0 at depth 5. Full
    // ties keep registration order, as the sort is stable.
    std::stable_sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.distance > b.distance; // farther first, nearer drawn over it
    });
    std::stable_sort(screen.begin(), screen.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.canvas->EnableOrder() < b.canvas->EnableOrder();
    });
    std::vector<Canvas*> result;
    result.reserve(world.size() + screen.size());
    // World canvases must come first, because UiLayout::Run returns a single index as the border
    // between the two kinds.
    for (const Entry& e : world) result.push_back(e.canvas);
    for (const Entry& e : screen) result.push_back(e.canvas);
    return result;
}

void UiSystem::Layout() { Layout(CameraSystem::Of(GetWorld()).ScreenSize()); }

void UiSystem::Layout(Vec2 screenSize) {
    layoutScreen_ = screenSize;
    // Each run gets a new pass number, which is stored with the results in the RectTransforms.
    firstScreenElement_ = UiLayout::Run(CanvasesInDrawOrder(screenSize), screenSize, ++pass_, elements_);
}

const UiElement* UiSystem::Raycast(Vec2 point) const {
    // Later elements are drawn on top, so the first match from the end is the topmost.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const UiElement& e = *it;
        // The graphic's own flags are read live, so one disabled since the last pass no longer
        // catches taps; blocksRaycasts is the value from that pass.
        if (!e.blocksRaycasts || !e.graphic->raycastTarget || !e.graphic->IsActiveAndEnabled()) continue;
        if (e.Contains(point)) return &e;
    }
    return nullptr;
}

Button* UiSystem::ButtonAt(Vec2 point) const {
    const UiElement* hit = Raycast(point);
    if (!hit) return nullptr;
    const Transform* canvasRoot = &hit->canvas->GetTransform();
    for (const Transform* t = &hit->object->GetTransform(); t; t = t->Parent()) {
        // The first enabled button settles the answer. If it is not interactable the result is
        // nullptr, and a button further up does not get the tap instead.
        for (Button* button : t->GetGameObject().GetComponents<Button>())
            if (button->IsActiveAndEnabled()) return button->IsInteractable() ? button : nullptr;
        // Checked after the buttons, so one on the canvas object itself still counts, but nothing
        // above the canvas does.
        if (t == canvasRoot) break;
    }
    return nullptr;
}

Button* UiSystem::Tap(Vec2 point) {
    Layout();
    Button* button = ButtonAt(point);
    if (button && button->Click()) return button;
    return nullptr;
}

const UiDrawList& UiSystem::BuildDrawList(float screenWidth, float screenHeight) {
    const Vec2 screen(screenWidth, screenHeight);
    // Replaces the last pass, so later hit tests answer for this size until the next layout.
    Layout(screen);
    drawList_.Clear();
    drawList_.screenSize = screen;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        // Puts waypoints over the world-space elements and under the screen-space ones: with 8
        // elements and the border at 5, they follow element 4.
        if (i == firstScreenElement_) AppendWaypoints(screen, drawList_);
        AppendElement(elements_[i], drawList_);
    }
    // Covers a border at the end of the list, including an empty list, which the loop never
    // reaches. Waypoints are thus appended exactly once.
    if (firstScreenElement_ >= elements_.size()) AppendWaypoints(screen, drawList_);
    return drawList_;
}

void UiSystem::AppendElement(const UiElement& e, UiDrawList& list) const {
    UiDrawItem item;
    item.rect = e.rect;
    item.rotationDegrees = e.rotationDegrees;
    item.pivot = e.pivot;
    item.corners = e.corners;
    item.source = e.object;

    if (const auto* image = dynamic_cast<const Image*>(e.graphic)) {
        const int index = image->SpriteIndex(sprites_);
        // Without a sprite the item becomes a plain white rectangle times the tint.
        const UiSprite* sprite = index >= 0 ? &sprites_.At(index) : nullptr;
        const Vec4 tint = Faded(image->color, e.alpha);
        item.sprite = index;
        item.shape = sprite ? sprite->shape : UiShape::Rect;
        // Alphas multiply too: sprite 0.5, image 0.8 and groups 0.5 give 0.2.
        item.color = (sprite ? sprite->color : Vec4(1.f)) * tint;
        item.accent = (sprite ? sprite->accent : Vec4(0.f, 0.f, 0.f, 1.f)) * tint;
        item.roundness = sprite ? sprite->roundness : 0.f;
        // Both must be invisible, since the accent can still show when the main fill is
        // transparent.
        if (item.color.w <= 0.f && item.accent.w <= 0.f) return;
        // World-space corners are a projected quad that cannot be rebuilt from its bounds, so the
        // aspect is fitted in screen space alone.
        if (image->preserveAspect && sprite && !e.canvas->IsWorldSpace()) {
            item.rect = FitAspect(item.rect, sprite->aspect);
            item.corners = TurnedCorners(item.rect, item.pivot, item.rotationDegrees);
        }
        // Comes after the aspect fit, so the fill covers the fitted rectangle and not the
        // element's full one.
        if (image->IsFilled()) {
            if (image->fillAmount <= 0.f) return;
            item.filled = true;
            item.fillMethod = image->fillMethod;
            if (image->fillMethod == FillMethod::Radial360) {
                item.fillRect = item.rect;
                item.fillStartAngle = Image::RadialStartAngle(image->fillOrigin);
                item.fillSweep = image->RadialSweep();
            } else {
                item.fillRect = Image::LinearFillRect(item.rect, image->fillMethod, image->fillOrigin, image->fillAmount);
            }
        }
        list.items.push_back(item);
        return;
    }

    if (const auto* text = dynamic_cast<const Text*>(e.graphic)) {
        const auto& runs = text->Runs();
        const Vec4 color = Faded(text->color, e.alpha);
        if (runs.empty() || color.w <= 0.f) return;
        item.kind = UiDrawKind::Text;
        item.color = color;
        // Converts canvas units to pixels: size 20 at 1.5 pixels per unit gives 30.
        item.fontSize = text->fontSize * e.pixelsPerUnit;
        item.alignment = text->alignment;
        item.wordWrap = text->wordWrap;
        // Read before this text's runs are pushed, so it is the index of the first of them.
        item.firstRun = static_cast<int>(list.runs.size());
        item.runCount = static_cast<int>(runs.size());
        for (const TextRun& run : runs) {
            UiDrawRun out;
            out.text = run.kind == TextRun::Kind::Text ? run.text : std::string();
            out.color = color;
            if (run.kind == TextRun::Kind::Sprite) {
                out.isSprite = true;
                // An unknown name leaves -1, but the run is still pushed, so runCount stays true.
                out.sprite = sprites_.Find(run.text);
                if (out.sprite >= 0) {
                    const UiSprite& sprite = sprites_.At(out.sprite);
                    out.shape = sprite.shape;
                    // Inline sprites keep their own colours and take just the alpha from the text.
                    out.color = Faded(sprite.color, color.w);
                    out.accent = Faded(sprite.accent, color.w);
                }
            }
            list.runs.push_back(std::move(out));
        }
        list.items.push_back(item);
    }
}

void UiSystem::AppendWaypoints(Vec2 screenSize, UiDrawList& list) const {
    if (waypoints_.empty()) return;
    const Camera* camera = Camera::Main(const_cast<World&>(GetWorld()));
    if (!camera) return;
    const CameraProjection view = camera->Projection(screenSize);
    const float scale = WaypointIndicator::ScreenScale(screenSize);
    for (const WaypointIndicator* w : waypoints_) {
        const WaypointPlacement placement = w->Place(view);
        // Each indicator chooses separately whether it shows while its target is on screen and
        // while it is off.
        if (placement.onScreen ? !w->showOnScreen : !w->showOffScreen) continue;
        const int index = sprites_.Find(placement.onScreen ? w->onScreenSprite : w->offScreenSprite);
        const UiSprite* sprite = index >= 0 ? &sprites_.At(index) : nullptr;
        UiDrawItem item;
        const float side = w->size * scale;
        // A square centred on the placement: side 40 at (100, 100) starts at (80, 80).
        item.rect = {placement.position - Vec2(side * 0.5f), Vec2(side)};
        item.pivot = placement.position;
        // Stays upright on screen; off screen it turns by the placement's angle.
        item.rotationDegrees = placement.onScreen ? 0.f : placement.angleDegrees;
        item.corners = TurnedCorners(item.rect, item.pivot, item.rotationDegrees);
        item.sprite = index;
        item.shape = sprite ? sprite->shape : UiShape::Rect;
        // The indicator's own colour is the whole tint; no canvas group alpha enters here.
        item.color = (sprite ? sprite->color : Vec4(1.f)) * w->color;
        item.accent = (sprite ? sprite->accent : Vec4(0.f, 0.f, 0.f, 1.f)) * w->color;
        item.roundness = sprite ? sprite->roundness : 0.f;
        item.source = &w->GetGameObject();
        list.items.push_back(item);
    }
}

void UiSystem::Add(Canvas& canvas) {
    AddOnce(canvases_, canvas);
    ListenToPointers();
}
// The pointer handler stays registered after the last canvas goes; each touch lays out first and
// then finds nothing to hit.
void UiSystem::Remove(Canvas& canvas) { RemoveItem(canvases_, canvas); }
void UiSystem::Add(WaypointIndicator& indicator) { AddOnce(waypoints_, indicator); }
void UiSystem::Remove(WaypointIndicator& indicator) { RemoveItem(waypoints_, indicator); }

} // namespace engine
