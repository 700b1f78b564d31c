/*
 * Turns the frame's interface draw list and the on-screen joysticks into ImGui polygons and text.
 * Items are painted in list order, so later ones cover earlier ones. A sprite goes from shape
 * pieces in the unit square, through the fill's clip regions, onto its screen quad. A text item is
 * laid out into words and inline icons, and the icons go back through the sprite path. The painter
 * lives for one DrawUiList call and borrows the draw list, sprite table and fonts.
 */
#include "render/UiDrawer.h"

#include <algorithm>
#include <cfloat>
#include <span>
#include <vector>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "render/FontAtlas.h"
#include "render/UiGeometry.h"
#include "render/UiTextLayout.h"

namespace render {
namespace {

using engine::Vec2;
using engine::Vec4;

// GLES 3.0 has no base vertex, so ImGui's indices are 16-bit: one draw list holds at most
// 65,536 vertices. Items past this budget are left out rather than drawn wrong.
constexpr int kVertexBudget = 60000;

// Packs the colour into 8 bits per channel; an alpha of 0.5 becomes 128.
ImU32 ToColor(const Vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w, 0.f, 1.f)));
}

ImVec2 ToIm(Vec2 p) { return {p.x, p.y}; }

// The glyph is borrowed, here from the sprite table, so a look must not outlive the entry it
// points to.
struct SpriteLook {
    engine::UiShape shape = engine::UiShape::Rect;
    float roundness = 0.f;
    Vec4 color{1.f};
    Vec4 accent{0.f, 0.f, 0.f, 1.f};
    const std::string* glyph = nullptr; // drawn centred on Coin and Glyph shapes
};

class UiPainter {
public:
    UiPainter(ImDrawList& drawList, const engine::SpriteTable& sprites, const FontAtlas& fonts)
        : drawList_(drawList), sprites_(sprites), fonts_(fonts) {}

    // Checked between items, so the item that crosses the budget is still drawn whole. The 5,536
    // vertices between 60,000 and 65,536 are the room left for it and for the joysticks drawn
    // afterwards.
    bool OverBudget() {
        if (drawList_.VtxBuffer.Size < kVertexBudget) return false;
        if (!warned_) engine::Log::Warning("Interface: too many shapes in one frame, the rest are left out");
        warned_ = true;
        return true;
    }

    void Item(const engine::UiDrawItem& item, std::span<const engine::UiDrawRun> runs) {
        if (item.kind == engine::UiDrawKind::Text) {
            Text(item, runs);
            return;
        }
        SpriteLook look{item.shape, item.roundness, item.color, item.accent};
        // A filled item gets no glyph, because the clip regions cut polygons and not text. A
        // negative index means no sprite and must not reach the table.
        if (item.sprite >= 0 && !item.filled) look.glyph = &sprites_.At(item.sprite).glyph;
        Sprite(look, item.corners, FillRegions(item));
    }

private:
    void Sprite(const SpriteLook& look, const std::array<Vec2, 4>& corners, const std::vector<UiPolygon>& regions) {
        const Vec2 pixelSize(glm::length(corners[1] - corners[0]), glm::length(corners[3] - corners[0]));
        if (pixelSize.x < 0.5f || pixelSize.y < 0.5f) return;
        const std::vector<UiPiece> pieces = ShapePieces(look.shape, pixelSize, look.roundness);
        // Pieces that meet would show seams along their anti-aliased edges.
        const bool smooth = pieces.size() == 1 && regions.size() <= 1;
        const ImDrawListFlags flags = drawList_.Flags;
        // The flag belongs to the shared draw list, so it is put back after the loop for whatever
        // is drawn next.
        if (!smooth) drawList_.Flags &= ~ImDrawListFlags_AntiAliasedFill;
        const bool mirrored = TwiceSignedArea({corners.begin(), corners.end()}) < 0.f; // seen from behind
        for (const UiPiece& piece : pieces) {
            const Vec4& color = piece.accent ? look.accent : look.color;
            // Skipping invisible pieces also saves their vertices for the budget.
            if (color.w <= 0.f) continue;
            // FillRegions gives a filled item at least one region, so an empty list can only mean
            // that the whole piece shows.
            if (regions.empty()) Polygon(piece.points, corners, mirrored, color);
            else
                for (const UiPolygon& region : regions) Polygon(ClipConvex(piece.points, region), corners, mirrored, color);
        }
        drawList_.Flags = flags;
        const bool carriesGlyph = look.shape == engine::UiShape::Coin || look.shape == engine::UiShape::Glyph;
        if (carriesGlyph && look.glyph && !look.glyph->empty()) Glyph(*look.glyph, corners, pixelSize, look.accent);
    }

    void Polygon(const UiPolygon& unit, const std::array<Vec2, 4>& corners, bool mirrored, const Vec4& color) {
        // Clipping returns an empty polygon when nothing of the piece is left.
        if (unit.size() < 3) return;
        points_.clear();
        for (const Vec2& p : unit) points_.push_back(ToIm(MapToQuad(p, corners)));
        // Pieces arrive clockwise and a mirrored quad turns them round. ImGui puts the
        // anti-aliased fringe on the outside only for clockwise points.
        if (mirrored) std::reverse(points_.begin(), points_.end());
        drawList_.AddConvexPolyFilled(points_.data(), static_cast<int>(points_.size()), ToColor(color));
    }

    void Glyph(const std::string& glyph, const std::array<Vec2, 4>& corners, Vec2 pixelSize, const Vec4& color) {
        // On a 100x50 quad the glyph is 31 pixels high. It is centred on the quad but stays
        // upright when the quad is turned.
        const float size = 0.62f * std::min(pixelSize.x, pixelSize.y);
        ImFont* font = FontFor(size);
        const Vec2 centre = MapToQuad(Vec2(0.5f), corners);
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.f, glyph.c_str());
        drawList_.AddText(font, size, ImVec2(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f), ToColor(color), glyph.c_str());
    }

    void Text(const engine::UiDrawItem& item, std::span<const engine::UiDrawRun> runs) {
        if (item.fontSize < 1.f) return;
        ImFont* font = FontFor(item.fontSize);
        const auto measure = [&](std::string_view s) {
            // Both ends are passed because a view into a run has no terminating zero.
            return font->CalcTextSizeA(item.fontSize, FLT_MAX, 0.f, s.data(), s.data() + s.size()).x;
        };
        for (const UiTextPiece& piece : LayoutUiText(item, runs, measure)) {
            const engine::UiDrawRun& run = runs[static_cast<std::size_t>(piece.run)];
            if (!run.isSprite) {
                drawList_.AddText(font, item.fontSize, ToIm(piece.position), ToColor(run.color), piece.text.data(),
                                  piece.text.data() + piece.text.size());
                continue;
            }
            // The layout has already kept a line-high space for this run, so a run without a
            // sprite leaves a gap.
            if (run.sprite < 0) continue;
            const engine::UiSprite& sprite = sprites_.At(run.sprite);
            // A little inset, so inline icons sit inside the line like capitals.
            const float inset = item.fontSize * 0.08f;
            const Vec2 lo = piece.position + Vec2(inset), hi = piece.position + Vec2(piece.width - inset, item.fontSize - inset);
            const std::array<Vec2, 4> quad{lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
            Sprite({run.shape, sprite.roundness, run.color, run.accent, &sprite.glyph}, quad, {});
        }
    }

    // The larger baked font for big text, so it does not blur.
    ImFont* FontFor(float pixelHeight) const {
        ImFont* ui = fonts_.UiFont();
        // With a 16-pixel interface font, sizes above 24 pixels take the world font.
        return pixelHeight > ui->FontSize * 1.5f ? fonts_.WorldFont() : ui;
    }

    ImDrawList& drawList_;
    const engine::SpriteTable& sprites_;
    const FontAtlas& fonts_;
    // Scratch buffer kept between polygons, so that its memory is reused.
    std::vector<ImVec2> points_;
    bool warned_ = false;
};

} // namespace

void DrawUiList(ImDrawList& drawList, const engine::UiDrawList& list, const engine::SpriteTable& sprites, const FontAtlas& fonts) {
    UiPainter painter(drawList, sprites, fonts);
    const std::span<const engine::UiDrawRun> runs(list.runs);
    for (const engine::UiDrawItem& item : list.items) {
        // Vertices are not given back while painting, so once the budget is spent every later item
        // would be refused too.
        if (painter.OverBudget()) break;
        const auto first = static_cast<std::size_t>(std::max(item.firstRun, 0));
        const auto count = static_cast<std::size_t>(std::max(item.runCount, 0));
        // A range that runs past the end gives no runs at all, since subspan must stay inside:
        // first 3 and count 2 with 4 runs draws no text.
        painter.Item(item, first + count <= runs.size() ? runs.subspan(first, count) : std::span<const engine::UiDrawRun>{});
    }
}

void DrawJoysticks(ImDrawList& drawList, engine::World& world) {
    for (const engine::Transform* root : world.GetScene().Roots())
        root->GetGameObject().VisitHierarchy(false, [&](const engine::GameObject& object) {
            for (const engine::Joystick* stick : object.GetComponents<engine::Joystick>()) {
                if (!stick->IsActiveAndEnabled()) continue;
                const engine::JoystickModel& model = stick->Model();
                // A floating stick shows only while a touch holds it.
                if (!model.HasTouch() && model.Settings().floating) continue;
                const float radius = model.Settings().radius;
                const ImVec2 base = ToIm(model.HasTouch() ? model.BasePosition() : model.Settings().fixedCenter);
                // Without a touch the handle rests in the middle of a fixed stick's base.
                const ImVec2 handle = model.HasTouch() ? ToIm(model.HandlePosition()) : base;
                drawList.AddCircleFilled(base, radius, IM_COL32(20, 24, 30, 70), 48);
                // The outline is 4% of the radius, so 4 pixels at radius 100, but at least 2 so
                // that small sticks keep a visible rim.
                drawList.AddCircle(base, radius, IM_COL32(255, 255, 255, 150), 48, std::max(2.f, radius * 0.04f));
                drawList.AddCircleFilled(handle, radius * 0.42f, IM_COL32(255, 255, 255, 200), 40);
            }
            return true;
        });
}

void DrawUi(ImDrawList& drawList, engine::World& world, glm::vec2 screenSize, const FontAtlas& fonts) {
    if (screenSize.x <= 0.f || screenSize.y <= 0.f) return;
    engine::UiSystem& ui = engine::UiSystem::Of(world);
    // The joysticks follow the list so that they end up above it.
    DrawUiList(drawList, ui.BuildDrawList(screenSize.x, screenSize.y), ui.Sprites(), fonts);
    DrawJoysticks(drawList, world);
}

} // namespace render
