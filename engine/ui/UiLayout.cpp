/*
 * Turns each canvas's object tree into pixel rectangles in two steps: an Affine gathers offsets
 * and scales into canvas units, then a CanvasMapper takes the corners to pixels by a fixed factor
 * or through a camera. The tree is walked parent first, because a child is laid out inside its
 * parent's finished rectangle, and that visit order is also the draw order of the output. Rotation
 * is applied to an element's own corners and is not part of the map handed to its children. Hit
 * tests later work on the corners stored here.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// p -> offset + scale * p, per axis: the only transforms the layout needs.
struct Affine {
    Vec2 offset{0.f};
    Vec2 scale{1.f};
    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
    // Applies `inner` first, then this map. With this = {10, 2} and inner = {3, 4}, the result is
    // {16, 8}: 1 goes to 7 and then 24, and 16 + 8 * 1 is also 24.
    Affine Then(const Affine& inner) const { return {offset + scale * inner.offset, scale * inner.scale}; }
};

// The offset cancels the scale at the pivot, which therefore stays put: pivot 50 and scale 2 give
// offset -50, so 50 stays 50 and 60 becomes 70.
Affine ScaleAbout(Vec2 pivot, Vec2 s) { return {pivot * (Vec2(1.f) - s), s}; }

std::array<Vec2, 4> CornersOf(const UiRect& r) {
    const Vec2 lo = r.min, hi = r.Max();
    return {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
}

// Looks at all four corners, since after a turn or projection the first one need not be the
// minimum.
UiRect BoundsOf(const std::array<Vec2, 4>& c) {
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

void RotateAbout(std::array<Vec2, 4>& corners, Vec2 pivot, float degrees) {
    // With y down, the usual rotation matrix turns clockwise on screen.
    const float s = std::sin(glm::radians(degrees)), c = std::cos(glm::radians(degrees));
    for (Vec2& p : corners) {
        const Vec2 d = p - pivot;
        p = pivot + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
}

// Screen degrees (clockwise) for the object's own z turn: a turn that looks
// anticlockwise in the world looks anticlockwise on screen too.
float ScreenRotation(const Transform& t) {
    const Quat& q = t.LocalRotation();
    // No turn gives an exact 0, which lets Place skip the corner rotation. Both signs of w count,
    // as q and -q are the same rotation.
    if (std::fabs(q.w) > 1.f - 1e-7f) return 0.f;
    float z = math::ToEuler(q).z;
    // Brings the angle to the short way round before the sign flips: 350 becomes -10 and returns
    // 10.
    if (z > 180.f) z -= 360.f;
    return -z;
}

// Canvas units to pixels: a fixed scale in screen space, the camera's projection in world space.
class CanvasMapper {
public:
    static CanvasMapper Screen(float pixelsPerUnit) {
        CanvasMapper m;
        m.pixelsPerUnit_ = pixelsPerUnit;
        return m;
    }
    // The matrices act right to left: flip y, shift by the pivot, then the object's own transform.
    // For a 200 x 100 root with a centred pivot, canvas point (0, 0) lands at (-100, 50) in the
    // object's space, its upper left.
    static CanvasMapper World(const Canvas& canvas, const UiRect& root, const CameraProjection& camera) {
        CanvasMapper m;
        m.world_ = true;
        m.camera_ = camera;
        const auto* rect = canvas.GetComponent<RectTransform>();
        const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
        // Canvas y runs down, the object's y up; the pivot sits at the object's origin.
        m.canvasToWorld_ = canvas.GetTransform().LocalToWorldMatrix() *
                           glm::translate(Mat4(1.f), Vec3(-pivot.x * root.size.x, pivot.y * root.size.y, 0.f)) *
                           glm::scale(Mat4(1.f), Vec3(1.f, -1.f, 1.f));
        return m;
    }

    bool IsWorld() const { return world_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // False when a corner lies behind the camera's near plane (the element is not shown).
    bool Map(std::array<Vec2, 4>& corners) const {
        if (!world_) {
            for (Vec2& p : corners) p *= pixelsPerUnit_;
            return true;
        }
        // Corners are overwritten one by one, so after a false return the array is a mix of canvas
        // units and pixels and must be discarded.
        for (Vec2& p : corners) {
            const Vec3 world = Vec3(canvasToWorld_ * Vec4(p.x, p.y, 0.f, 1.f));
            const Vec3 screen = camera_.WorldToScreenPoint(world);
            if (screen.z <= camera_.nearClip) return false;
            p = Vec2(screen);
        }
        return true;
    }

private:
    bool world_ = false;
    float pixelsPerUnit_ = 1.f;
    Mat4 canvasToWorld_{1.f};
    CameraProjection camera_;
};

// Passed by value down the walk, so a group changes its own subtree and never its siblings.
struct GroupState {
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

struct UiParts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Slider* slider = nullptr;
};

// Takes the first live component of each kind; those pending destruction are skipped, so a
// replacement added beside one is found.
UiParts FindParts(const GameObject& object) {
    UiParts parts;
    for (const auto& owned : object.Components()) {
        Component* c = owned.get();
        if (c->IsDestroyPending()) continue;
        if (!parts.rect)
            if (auto* r = dynamic_cast<RectTransform*>(c)) {
                parts.rect = r;
                continue;
            }
        if (!parts.graphic)
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                parts.graphic = g;
                continue;
            }
        if (!parts.group)
            if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
                parts.group = g;
                continue;
            }
        if (!parts.slider)
            if (auto* s = dynamic_cast<Slider*>(c)) parts.slider = s;
    }
    return parts;
}

// Serves one canvas for one pass. It holds references to the mapper and the output list, which
// must outlive it.
class TreeWalker {
public:
    TreeWalker(const Canvas& canvas, const CanvasMapper& mapper, int pass, std::vector<UiElement>& out)
        : canvas_(canvas), mapper_(mapper), pass_(pass), out_(out) {}

    // `parentRect` and `space` describe the parent: its rectangle in its own layout units
    // and the map from those units to canvas units.
    void Visit(GameObject& object, const UiRect& parentRect, const Affine& space, GroupState group, bool isRoot) {
        const UiParts parts = FindParts(object);
        // Runs before this object and its children are laid out, so rectangles the slider changes
        // there count in this same pass.
        if (parts.slider && parts.slider->IsActiveAndEnabled()) parts.slider->ApplyToRects();

        // The root takes the canvas rectangle as given; its own RectTransform supplies just the
        // pivot.
        const UiRect rect = (parts.rect && !isRoot) ? parts.rect->LayoutInParent(parentRect) : parentRect;
        const Vec2 pivot = parts.rect ? rect.PointAt(parts.rect->pivot) : rect.Center();
        // In world space the mapper's matrix already holds the root's scale, so using it here
        // would count it twice.
        const Vec2 localScale = isRoot ? Vec2(1.f) : Vec2(object.GetTransform().LocalScale());
        // Children receive the unscaled `rect` together with this map, so scales multiply down the
        // tree: 2 above 0.5 nets 1.
        const Affine own = space.Then(ScaleAbout(pivot, localScale));

        if (parts.group && parts.group->IsActiveAndEnabled()) {
            // The reset comes before the group's own values are applied. With 0.5 inherited and
            // 0.8 here, alpha is 0.4 normally and 0.8 when parents are ignored.
            if (parts.group->ignoreParentGroups) group = GroupState{};
            group.alpha *= parts.group->alpha;
            group.blocksRaycasts = group.blocksRaycasts && parts.group->blocksRaycasts;
        }

        // Placed before its children, so they draw over it. Children are visited even if this
        // element could not be mapped.
        Place(object, parts, rect, own, pivot, group);

        for (Transform* child : object.GetTransform().Children()) {
            GameObject& c = child->GetGameObject();
            if (c.ActiveInHierarchy() && !c.IsDestroyPending()) Visit(c, rect, own, group, false);
        }
    }

private:
    void Place(GameObject& object, const UiParts& parts, const UiRect& rect, const Affine& own, Vec2 localPivot, GroupState group) {
        // A negative scale swaps the two ends, so they are sorted again: 30 and 10 become min 10,
        // size 20.
        const Vec2 a = own.Apply(rect.min), b = own.Apply(rect.Max());
        const UiRect canvasRect{glm::min(a, b), glm::abs(b - a)};
        const Vec2 canvasPivot = own.Apply(localPivot);
        const float rotation = ScreenRotation(object.GetTransform());

        std::array<Vec2, 4> corners = CornersOf(canvasRect);
        if (rotation != 0.f) RotateAbout(corners, canvasPivot, rotation);
        // An element that cannot be mapped records no layout result for this pass and is not
        // listed.
        if (!mapper_.Map(corners)) return;

        UiElement e;
        e.object = &object;
        e.graphic = parts.graphic;
        e.canvas = &canvas_;
        e.corners = corners;
        e.alpha = group.alpha;
        e.blocksRaycasts = group.blocksRaycasts;
        if (mapper_.IsWorld()) {
            // The projected quad already contains the turn, so rotationDegrees stays 0.
            e.rect = BoundsOf(corners);
            e.pivot = e.rect.Center();
            // Length of the quad's left edge per layout unit: 60 pixels for 20 units gives 3. A
            // flat rectangle gets 0 instead of a division by zero.
            e.pixelsPerUnit = rect.size.y > 0.f ? glm::length(corners[3] - corners[0]) / rect.size.y : 0.f;
        } else {
            const float k = mapper_.PixelsPerUnit();
            e.rect = {canvasRect.min * k, canvasRect.size * k};
            e.rotationDegrees = rotation;
            e.pivot = canvasPivot * k;
            e.pixelsPerUnit = k * std::fabs(own.scale.y);
        }

        // Every mapped RectTransform gets a result, with or without a graphic; the list takes
        // active graphics alone.
        if (parts.rect) parts.rect->SetLayoutResult(BoundsOf(corners), corners, pass_);
        if (parts.graphic && parts.graphic->IsActiveAndEnabled()) out_.push_back(e);
    }

    const Canvas& canvas_;
    const CanvasMapper& mapper_;
    int pass_;
    std::vector<UiElement>& out_;
};

} // namespace

bool UiElement::Contains(Vec2 p) const {
    // Inside a convex quad: on the same side of all four edges.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive |= cross > 0.f;
        anyNegative |= cross < 0.f;
    }
    // A point on an edge gives a cross product of 0 and counts as inside. A zero-size quad would
    // give 0 for every point, hence the size test. Either winding works, so mirrored quads do too.
    return !(anyPositive && anyNegative) && rect.size.x > 0.f && rect.size.y > 0.f;
}

// The returned index splits the list properly only if all world-space canvases come before the
// screen-space ones. Five world elements followed by screen ones return 5; with no screen canvas
// it is the list's size.
std::size_t UiLayout::Run(const std::vector<Canvas*>& canvases, Vec2 screenSize, int pass, std::vector<UiElement>& out) {
    out.clear();
    std::size_t firstScreen = std::string::npos;
    for (Canvas* canvas : canvases) {
        const UiRect root = canvas->RootRect(screenSize);
        CanvasMapper mapper;
        if (canvas->IsWorldSpace()) {
            const Camera* camera = canvas->EventCamera();
            if (!camera) continue;
            mapper = CanvasMapper::World(*canvas, root, camera->Projection(screenSize));
        } else {
            if (firstScreen == std::string::npos) firstScreen = out.size();
            mapper = CanvasMapper::Screen(canvas->ScaleFactorFor(screenSize));
        }
        TreeWalker(*canvas, mapper, pass, out).Visit(canvas->GetGameObject(), root, Affine{}, GroupState{}, true);
    }
    return firstScreen == std::string::npos ? out.size() : firstScreen;
}

} // namespace engine
