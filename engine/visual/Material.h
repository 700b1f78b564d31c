#pragma once
// The look of a surface: a colour, an optional procedural texture and its offset.
// Materials are shared (several renderers point at one); a renderer that changes its own
// look asks for a per-renderer instance first (MeshRenderer::GetMaterial).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Procedural textures the renderer knows; they tile once per unit of texture scale.
enum class TexturePattern { None, Stripes, Checker, Grain, Bricks };

std::string_view TexturePatternName(TexturePattern pattern);
std::optional<TexturePattern> TexturePatternFromName(std::string_view name);

class Material {
public:
    Material() = default;
    explicit Material(Vec4 color, std::string name = {}) : name(std::move(name)), color(color) {}

    std::string name;
    Vec4 color{1.f};
    TexturePattern pattern = TexturePattern::None;
    Vec2 textureScale{1.f};
    Vec2 textureOffset{0.f}; // the main texture offset; conveyor belts scroll it
    float emission = 0.f;    // 0: lit normally, 1: shows its colour regardless of light
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Vec4 color, std::string name = {}) {
    return std::make_shared<Material>(color, std::move(name));
}

} // namespace engine
