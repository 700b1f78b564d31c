#include "engine/visual/Material.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 5> kPatternNames = {"None", "Stripes", "Checker", "Grain", "Bricks"};
}

std::string_view TexturePatternName(TexturePattern pattern) { return kPatternNames[static_cast<std::size_t>(pattern)]; }

std::optional<TexturePattern> TexturePatternFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPatternNames.size(); ++i)
        if (kPatternNames[i] == name) return static_cast<TexturePattern>(i);
    return std::nullopt;
}

} // namespace engine
