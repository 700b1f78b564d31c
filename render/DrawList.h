#pragma once
// Everything one frame shows, as plain data: the scene side fills it, the Renderer draws it.
// Compound shapes are expanded into their primitive parts here, so the renderer only
// batches primitives.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/CharacterPose.h"
#include "engine/visual/Material.h"
#include "engine/visual/Shape.h"
#include "engine/visual/SpriteShape.h"

namespace render {

struct MeshDraw {
    engine::Shape primitive = engine::Shape::Box;
    engine::Mat4 model{1.f};
    engine::Vec4 color{1.f};
    engine::TexturePattern pattern = engine::TexturePattern::None;
    engine::Vec2 textureOffset{0.f};
    engine::Vec2 textureScale{1.f};
    float emission = 0.f;
};

struct SpriteDraw {
    engine::SpriteShape shape = engine::SpriteShape::Square;
    engine::Mat4 model{1.f}; // the unit quad lies in the local XZ plane, facing +Y
    engine::Vec4 color{1.f};
    int sortingOrder = 0;    // higher draws later (on top)
};

struct TextDraw {
    std::string text;
    engine::Vec3 position{0.f};          // centre of the text block
    engine::Quat rotation = engine::math::Identity(); // used when not facing the camera
    float height = 0.5f;                 // world height of one line
    engine::Vec4 color{1.f};
    bool faceCamera = true;
};

struct DirectionalLight {
    bool enabled = true;
    engine::Vec3 direction = glm::normalize(engine::Vec3(-0.35f, -1.f, 0.45f)); // the way the light travels
    engine::Vec3 color{1.f, 0.97f, 0.9f};
    float intensity = 0.85f;
};

struct SpotLight {
    engine::Vec3 position{0.f};
    engine::Vec3 direction{0.f, -1.f, 0.f};
    engine::Vec3 color{1.f};
    float intensity = 1.5f;
    float range = 8.f;
    float spotAngleDegrees = 50.f; // full cone angle
};

inline constexpr int kMaxSpotLights = 4;

class DrawList {
public:
    void Clear();

    void AddPrimitive(const MeshDraw& draw) { meshes.push_back(draw); }
    // A primitive or compound shape at `model` with the material's look. `pose` turns the
    // joints of a Character (ignored for other shapes).
    void AddShape(engine::Shape shape, const engine::Mat4& model, const engine::Material& material,
                  const engine::CharacterPose* pose = nullptr);
    void AddShape(engine::Shape shape, const engine::Mat4& model, engine::Vec4 color);
    void AddSprite(const SpriteDraw& draw) { sprites.push_back(draw); }
    void AddText(TextDraw draw) { texts.push_back(std::move(draw)); }
    void AddSpotLight(const SpotLight& light) { spotLights.push_back(light); }

    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<TextDraw> texts;
    std::vector<SpotLight> spotLights; // the renderer uses the first kMaxSpotLights
    DirectionalLight sun;
    engine::Vec3 skyAmbient{0.42f, 0.45f, 0.52f};
    engine::Vec3 groundAmbient{0.25f, 0.23f, 0.22f};
    engine::Vec4 clearColor{0.55f, 0.72f, 0.86f, 1.f};
};

// The colour of a compound part with the given tint, from the material colour.
engine::Vec4 TintColor(engine::PartTint tint, engine::Vec4 materialColor);

} // namespace render
