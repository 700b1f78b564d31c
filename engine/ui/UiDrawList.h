#pragma once
// The interface of one frame as flat data for the renderer, in draw order (later items on
// top). Everything is in pixels with the origin at the top left and y down. Colours are
// final: the sprite's own colours times the element's colour and every fade above it.
//
// A sprite item draws its shape into `rect` turned by rotationDegrees (clockwise) about
// `pivot`; `corners` is the resulting quad (top left, top right, bottom right, bottom
// left), which for world-space canvases is the projected quad and `rect` its bounds.
// A text item lays out its runs (plain text and inline sprites one line high) inside
// `rect` with the alignment.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"

namespace engine {

class GameObject;

enum class UiDrawKind { Sprite, Text };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Sprite;
    UiRect rect;
    float rotationDegrees = 0.f;
    Vec2 pivot{0.f};
    std::array<Vec2, 4> corners{};
    Vec4 color{1.f};
    const GameObject* source = nullptr; // the element's object (for debugging tools)

    // Sprite
    int sprite = -1;                    // index in the sprite table; -1: a plain rectangle
    UiShape shape = UiShape::Rect;
    Vec4 accent{0.f, 0.f, 0.f, 1.f};
    float roundness = 0.f;
    bool filled = false;                // only part of the sprite shows:
    FillMethod fillMethod = FillMethod::Horizontal;
    UiRect fillRect;                    //   Horizontal / Vertical: clip to this
    float fillStartAngle = 0.f;         //   Radial360: pie from this screen angle (0 right, 90 down)
    float fillSweep = 360.f;            //   over this many degrees (positive clockwise)

    // Text
    int firstRun = 0;
    int runCount = 0;
    float fontSize = 0.f;               // pixel height of a line
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = true;
};

struct UiDrawRun {
    bool isSprite = false;
    std::string text;      // plain text
    int sprite = -1;       // sprite run: index in the table (-1: unknown name, draw nothing)
    UiShape shape = UiShape::Rect;
    Vec4 color{1.f};       // text colour, or the sprite's colour
    Vec4 accent{0.f, 0.f, 0.f, 1.f};
};

struct UiDrawList {
    Vec2 screenSize{0.f};
    std::vector<UiDrawItem> items;
    std::vector<UiDrawRun> runs; // text items refer to [firstRun, firstRun + runCount)

    void Clear() {
        items.clear();
        runs.clear();
    }
};

} // namespace engine
