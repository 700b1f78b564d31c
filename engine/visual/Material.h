#pragma once
// The look of a surface: a colour, an optional procedural texture and its offset.
// A material is a configuration asset ({"type": "Material", "fields": {"color": [r, g, b, a],
// "pattern": "Stripes"}}) shared by every renderer that names it; a renderer that changes
// its own look works on a per-renderer instance (MeshRenderer::GetMaterial).
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

// Procedural textures the renderer knows; they tile once per unit of texture scale.
enum class TexturePattern { None, Stripes, Checker, Grain, Bricks };

inline constexpr int kTexturePatternCount = 5;

class Material : public Asset {
public:
    Material() = default;
    explicit Material(Vec4 color, std::string name = {}) : name(std::move(name)), color(color) {}

    void Fields(Archive& archive) override;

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

// A per-renderer copy of `source` (or of a plain white material), named "<name> (Instance)".
MaterialPtr MakeMaterialInstance(const Material* source);

} // namespace engine
