/*
 * Builds the interface shapes from convex polygons, cuts them and places them on screen.
 * ShapePieces picks the helpers for a shape and turns all their polygons clockwise at the end, so
 * the helpers may emit either winding. FillRegions supplies the clip polygons for ClipConvex, and
 * MapToQuad comes last, once everything is cut in unit coordinates. Pixel sizes come in where a
 * width must look equal in both directions: it is worked out in pixels and divided by the item's
 * size. Nothing here keeps state between calls.
 */
#include "render/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {

using engine::UiShape;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// Six segments make seven points a corner, so a rounded box has 28 points.
constexpr int kCornerSegments = 6;

// Positive when b lies clockwise from a on a y-down screen: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// With y pointing down, growing angles turn clockwise: 0 is right and a quarter turn is down.
Vec2 Angle(float radians) { return {std::cos(radians), std::sin(radians)}; }

UiPolygon Box(Vec2 lo, Vec2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

// Radii in unit coordinates (rx, ry), so that they are equal in pixels.
UiPolygon RoundedBox(Vec2 lo, Vec2 hi, Vec2 radius) {
    // Without a radius the seven points of a corner would fall together, so the plain box is used.
    if (radius.x <= 0.f || radius.y <= 0.f) return Box(lo, hi);
    // Clockwise from the top left, matching the arc directions below. The radius must be at most
    // half the box on each axis or the arcs cross; the callers keep to this.
    const Vec2 centres[4] = {lo + radius, {hi.x - radius.x, lo.y + radius.y}, hi - radius, {lo.x + radius.x, hi.y - radius.y}};
    UiPolygon points;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = kPi * (1.f + 0.5f * static_cast<float>(corner)); // left, up, right, down
        // Both ends of the arc are included, so the straight sides are simply the joins between
        // neighbouring arcs.
        for (int s = 0; s <= kCornerSegments; ++s)
            points.push_back(centres[corner] + Angle(start + 0.5f * kPi * static_cast<float>(s) / kCornerSegments) * radius);
    }
    return points;
}

// Enough segments that each edge is a few pixels long, so small icons stay cheap.
int RoundSegments(Vec2 pixelSize) {
    // Pi times the mean diameter. A 32x32 icon has about 100 pixels of edge and gets 20 segments;
    // 20x20 comes out at the minimum of 12.
    const float perimeter = kPi * 0.5f * (pixelSize.x + pixelSize.y);
    return std::clamp(static_cast<int>(perimeter / 5.f), 12, 64);
}

// The first point is not repeated at the end, because polygons here close themselves.
UiPolygon Ellipse(Vec2 centre, Vec2 radius, int segments) {
    UiPolygon points;
    for (int s = 0; s < segments; ++s)
        points.push_back(centre + Angle(2.f * kPi * static_cast<float>(s) / static_cast<float>(segments)) * radius);
    return points;
}

// A straight stroke from a to b, `halfWidth` pixels to each side.
UiPolygon Bar(Vec2 a, Vec2 b, float halfWidth, Vec2 pixelSize) {
    // Measured in pixels and divided back at the end, so a slanted stroke keeps its thickness on a
    // stretched item.
    const Vec2 pa = a * pixelSize, pb = b * pixelSize;
    const float length = glm::length(pb - pa);
    // A stroke of no length gets a horizontal direction instead of a division by zero.
    const Vec2 along = length > 0.f ? (pb - pa) / length : Vec2(1.f, 0.f);
    const Vec2 side = Vec2(-along.y, along.x) * halfWidth;
    return {(pa + side) / pixelSize, (pb + side) / pixelSize, (pb - side) / pixelSize, (pa - side) / pixelSize};
}

// The band between two ellipses about the centre, as one quad per segment.
void Band(std::vector<UiPiece>& out, Vec2 outer, Vec2 inner, bool accent, int segments) {
    const Vec2 c(0.5f);
    for (int s = 0; s < segments; ++s) {
        const Vec2 a = Angle(2.f * kPi * static_cast<float>(s) / static_cast<float>(segments));
        const Vec2 b = Angle(2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments));
        out.push_back({{c + a * outer, c + b * outer, c + b * inner, c + a * inner}, accent});
    }
}

void Star(std::vector<UiPiece>& out) {
    const Vec2 c(0.5f);
    constexpr int kPoints = 10; // tips and notches
    for (int k = 0; k < kPoints; ++k) {
        const auto at = [&](int i) {
            // Even indices are the five tips, odd ones the notches. Index 10 is even too, so the
            // last triangle closes on the first tip.
            const float radius = i % 2 == 0 ? 0.5f : 0.21f;
            // Starts a quarter turn back, so that the first tip points up.
            return c + Angle(-0.5f * kPi + 2.f * kPi * static_cast<float>(i) / kPoints) * radius;
        };
        out.push_back({{c, at(k), at(k + 1)}, false});
    }
}

void Hand(std::vector<UiPiece>& out, Vec2 pixelSize) {
    const float side = std::min(pixelSize.x, pixelSize.y);
    // A tenth of the shorter side in pixels. In unit terms that is at most 0.1, just half the
    // finger's width of 0.2.
    const Vec2 round = Vec2(0.1f * side) / pixelSize;
    out.push_back({RoundedBox({0.36f, 0.02f}, {0.56f, 0.6f}, round), false});      // pointing finger
    out.push_back({RoundedBox({0.22f, 0.42f}, {0.84f, 0.92f}, round), false});     // palm and folded fingers
    out.push_back({{{0.06f, 0.52f}, {0.24f, 0.5f}, {0.32f, 0.74f}, {0.16f, 0.8f}}, false}); // thumb
    out.push_back({Box({0.24f, 0.9f}, {0.82f, 1.f}), true});                        // cuff
}

void Gear(std::vector<UiPiece>& out, int segments) {
    const Vec2 c(0.5f);
    Band(out, Vec2(0.36f), Vec2(0.17f), false, segments);
    constexpr int kTeeth = 8;
    for (int k = 0; k < kTeeth; ++k) {
        const float a = 2.f * kPi * static_cast<float>(k) / kTeeth;
        // The foot at 0.32 lies inside the band, which reaches 0.36, so no gap opens between tooth
        // and wheel. Teeth narrow from 0.4 radians at the foot to 0.24 at the tip.
        out.push_back({{c + Angle(a - 0.2f) * 0.32f, c + Angle(a - 0.12f) * 0.49f, c + Angle(a + 0.12f) * 0.49f,
                        c + Angle(a + 0.2f) * 0.32f}});
    }
}

void Speaker(std::vector<UiPiece>& out) {
    out.push_back({Box({0.1f, 0.37f}, {0.3f, 0.63f})});
    out.push_back({{{0.3f, 0.37f}, {0.54f, 0.14f}, {0.54f, 0.86f}, {0.3f, 0.63f}}});
}

void Phone(std::vector<UiPiece>& out, Vec2 pixelSize) {
    const float side = std::min(pixelSize.x, pixelSize.y);
    out.push_back({RoundedBox({0.32f, 0.08f}, {0.68f, 0.92f}, Vec2(0.06f * side) / pixelSize)});
}

// A stroke from corner to corner across the icon, in the accent colour.
void StrikeThrough(std::vector<UiPiece>& out, Vec2 pixelSize) {
    // Callers add this last, so that the stroke lies over the icon.
    const float side = std::min(pixelSize.x, pixelSize.y);
    out.push_back({Bar({0.14f, 0.86f}, {0.86f, 0.14f}, 0.07f * side, pixelSize), true});
}

} // namespace

// The shoelace sum: the unit box gives 2, and an empty polygon gives 0.
float TwiceSignedArea(const UiPolygon& polygon) {
    float area = 0.f;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area;
}

std::vector<UiPiece> ShapePieces(UiShape shape, Vec2 pixelSize, float roundness) {
    // At least one pixel a side, because the helpers divide by this size.
    pixelSize = glm::max(pixelSize, Vec2(1.f));
    const float side = std::min(pixelSize.x, pixelSize.y);
    // Roundness 0.25 on a 200x100 item is 25 pixels, or (0.125, 0.25) in unit coordinates.
    const Vec2 share = Vec2(std::clamp(roundness, 0.f, 0.5f) * side) / pixelSize; // roundness in unit coordinates
    const int segments = RoundSegments(pixelSize);
    std::vector<UiPiece> out;
    switch (shape) {
    case UiShape::Rect: out.push_back({Box(Vec2(0.f), Vec2(1.f))}); break;
    case UiShape::RoundedRect:
    case UiShape::Glyph: out.push_back({RoundedBox(Vec2(0.f), Vec2(1.f), share)}); break;
    case UiShape::Circle: out.push_back({Ellipse(Vec2(0.5f), Vec2(0.5f), segments)}); break;
    case UiShape::Ring: Band(out, Vec2(0.5f), Vec2(0.5f) - share, false, segments); break;
    case UiShape::Triangle: out.push_back({{{0.f, 0.f}, {1.f, 0.5f}, {0.f, 1.f}}}); break;
    case UiShape::Arrow:
        // The shaft runs to 0.52 and the head starts at 0.48, so they overlap and leave no gap.
        out.push_back({Box({0.f, 0.34f}, {0.52f, 0.66f})});
        out.push_back({{{0.48f, 0.f}, {1.f, 0.5f}, {0.48f, 1.f}}});
        break;
    case UiShape::Chevron:
        // The bent shape is not convex, so it is split along its middle line at v = 0.5.
        out.push_back({{{0.f, 0.f}, {0.38f, 0.f}, {1.f, 0.5f}, {0.62f, 0.5f}}});
        out.push_back({{{0.62f, 0.5f}, {1.f, 0.5f}, {0.38f, 1.f}, {0.f, 1.f}}});
        break;
    case UiShape::Hand: Hand(out, pixelSize); break;
    case UiShape::Coin:
        Band(out, Vec2(0.5f), Vec2(0.5f) - share, true, segments);
        // The face uses the rim's inner radius and segment count, so their edges meet point for
        // point.
        out.push_back({Ellipse(Vec2(0.5f), Vec2(0.5f) - share, segments)});
        break;
    case UiShape::Diamond:
        out.push_back({{{0.f, 0.45f}, {0.25f, 0.05f}, {0.75f, 0.05f}, {1.f, 0.45f}}});
        out.push_back({{{0.f, 0.45f}, {1.f, 0.45f}, {0.5f, 1.f}}, true});
        break;
    case UiShape::Star: Star(out); break;
    case UiShape::Check:
        out.push_back({Bar({0.08f, 0.55f}, {0.4f, 0.86f}, 0.09f * side, pixelSize)});
        out.push_back({Bar({0.34f, 0.9f}, {0.94f, 0.16f}, 0.09f * side, pixelSize)});
        break;
    case UiShape::Cross:
        out.push_back({Bar({0.12f, 0.12f}, {0.88f, 0.88f}, 0.09f * side, pixelSize)});
        out.push_back({Bar({0.88f, 0.12f}, {0.12f, 0.88f}, 0.09f * side, pixelSize)});
        break;
    case UiShape::Gear: Gear(out, segments); break;
    case UiShape::Speaker:
        Speaker(out);
        out.push_back({Bar({0.68f, 0.38f}, {0.68f, 0.62f}, 0.045f * side, pixelSize), true}); // sound waves
        out.push_back({Bar({0.84f, 0.26f}, {0.84f, 0.74f}, 0.045f * side, pixelSize), true});
        break;
    case UiShape::SpeakerOff:
        Speaker(out);
        StrikeThrough(out, pixelSize);
        break;
    case UiShape::Phone:
        Phone(out, pixelSize);
        // Comes after the body, which would otherwise cover it.
        out.push_back({Box({0.37f, 0.18f}, {0.63f, 0.76f}), true}); // the lit screen
        out.push_back({Bar({0.18f, 0.32f}, {0.18f, 0.68f}, 0.04f * side, pixelSize)}); // the buzz on both sides
        out.push_back({Bar({0.82f, 0.32f}, {0.82f, 0.68f}, 0.04f * side, pixelSize)});
        break;
    case UiShape::PhoneOff:
        Phone(out, pixelSize);
        StrikeThrough(out, pixelSize);
        break;
    }
    // UiPainter relies on clockwise pieces and reverses them only for mirrored quads.
    for (UiPiece& piece : out)
        if (TwiceSignedArea(piece.points) < 0.f) std::reverse(piece.points.begin(), piece.points.end());
    return out;
}

UiPolygon ClipConvex(const UiPolygon& subject, const UiPolygon& clip) {
    // Flips the sign for a counter-clockwise clip, so that inside is never negative below.
    const float orientation = TwiceSignedArea(clip) < 0.f ? -1.f : 1.f;
    UiPolygon result = subject;
    for (std::size_t e = 0; e < clip.size() && !result.empty(); ++e) {
        const Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        const auto side = [&](Vec2 p) { return orientation * Cross(b - a, p - a); };
        UiPolygon input;
        // What one edge leaves becomes the input of the next; an empty clip returns the subject
        // unchanged.
        input.swap(result);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const Vec2 p = input[i], q = input[(i + 1) % input.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0.f) result.push_back(p);
            // The two signs differ here, so the divisor cannot be zero. With sp = 3 and sq = -1
            // the new point lies 0.75 of the way to q.
            if ((sp >= 0.f) != (sq >= 0.f)) result.push_back(p + (q - p) * (sp / (sp - sq)));
        }
    }
    if (result.size() < 3) result.clear();
    return result;
}

std::vector<UiPolygon> FillRegions(const engine::UiDrawItem& item) {
    if (!item.filled) return {};
    // Keeps an item with no width or height from dividing by zero.
    const Vec2 size = glm::max(item.rect.size, Vec2(1e-3f));
    if (item.fillMethod != engine::FillMethod::Radial360) {
        // For a 200-pixel-wide item whose fill starts at its left edge and is 50 wide, the box
        // runs from u = 0 to 0.25.
        const Vec2 lo = (item.fillRect.min - item.rect.min) / size;
        return {Box(lo, lo + item.fillRect.size / size)};
    }
    // The sweep turns in the item's own square, so a stretched pie still fills in proportion.
    // Sectors of at most 90 degrees are convex; their far corners lie well outside the square.
    std::vector<UiPolygon> sectors;
    const float sweep = std::clamp(item.fillSweep, -360.f, 360.f);
    // A sweep of 200 degrees gives three sectors of about 67; a sweep of 0 still gives one.
    const int count = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.f)));
    // At radius 4 even a quarter-turn sector's outer edge is 2.83 from the centre, while the
    // square's corners are 0.71 away, so that edge cuts nothing off.
    const auto far = [&](float degrees) { return Vec2(0.5f) + Angle(glm::radians(degrees)) * 4.f; };
    for (int i = 0; i < count; ++i) {
        const float a0 = item.fillStartAngle + sweep * static_cast<float>(i) / static_cast<float>(count);
        // The same expression as the next sector's a0, so neighbours share their border exactly. A
        // negative sweep gives counter-clockwise sectors, which ClipConvex accepts.
        const float a1 = item.fillStartAngle + sweep * static_cast<float>(i + 1) / static_cast<float>(count);
        sectors.push_back({Vec2(0.5f), far(a0), far(a1)});
    }
    return sectors;
}

// Blends along the top and bottom edges first, then between them; (0.5, 0.5) lands on the average
// of the four corners.
Vec2 MapToQuad(Vec2 uv, const std::array<Vec2, 4>& c) {
    const Vec2 top = glm::mix(c[0], c[1], uv.x);
    const Vec2 bottom = glm::mix(c[3], c[2], uv.x);
    return glm::mix(top, bottom, uv.y);
}

} // namespace render
