#pragma once
// A sprite from the sprite table (by name; none draws a plain rectangle), tinted by the
// colour. A Filled image shows only part of itself:
//   Horizontal: from the Left or Right edge;  Vertical: from the Bottom or Top edge;
//   Radial360:  a pie sweep starting at the Bottom, Right, Top or Left, clockwise or not.
// An origin that does not fit the method stands for the method's first one (Left, Bottom).
#include <string>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

class SpriteTable;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class FillOrigin { Left, Right, Bottom, Top };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> table[] = {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> table[] = {
        {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::pair<FillOrigin, const char*> table[] = {
        {FillOrigin::Left, "Left"}, {FillOrigin::Right, "Right"}, {FillOrigin::Bottom, "Bottom"}, {FillOrigin::Top, "Top"}};
};

class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(std::string name) { sprite = std::move(name); }
    void SetFillAmount(float amount) { fillAmount = math::Clamp01(amount); }
    bool IsFilled() const { return type == ImageType::Filled; }

    // The visible part of a Horizontal or Vertical fill of `rect` (pixels, y down).
    static UiRect LinearFillRect(const UiRect& rect, FillMethod method, FillOrigin origin, float amount);
    // Radial360: where the sweep starts, in screen degrees (0 = right, 90 = down) and its
    // signed extent (positive turns clockwise on screen).
    static float RadialStartAngle(FillOrigin origin);
    float RadialSweep() const { return 360.f * math::Clamp01(fillAmount) * (fillClockwise ? 1.f : -1.f); }

    // Index of the sprite in the table, -1 for none (cached by name and table version).
    int SpriteIndex(const SpriteTable& table) const;

    void Fields(Archive& a) override;

private:
    mutable std::string cachedName_;
    mutable int cachedVersion_ = -1;
    mutable int cachedIndex_ = -1;
};

} // namespace engine
