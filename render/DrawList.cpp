/*
 * Expands shapes into primitive draws and collects them with the frame's sprites, texts and
 * lights. A simple shape gives one MeshDraw, a compound one gives a draw per part, placed relative
 * to the shape's model matrix and coloured from its material through TintColor.
 */
#include "render/DrawList.h"

namespace render {

using engine::Vec3;
using engine::Vec4;

// Empties the per-frame lists only: the sun, the ambient colours and the clear colour keep their
// values until they are set again.
void DrawList::Clear() {
    meshes.clear();
    sprites.clear();
    texts.clear();
    spotLights.clear();
}

Vec4 TintColor(engine::PartTint tint, Vec4 c) {
    switch (tint) {
    case engine::PartTint::Main: return c;
    // Dark scales the colour, so a channel of 0.8 becomes 0.44; Light moves it 35% towards white,
    // so 0.4 becomes 0.61. The tints below them ignore the material's colour and keep only its
    // alpha.
    case engine::PartTint::Dark: return {Vec3(c) * 0.55f, c.w};
    case engine::PartTint::Light: return {glm::mix(Vec3(c), Vec3(1.f), 0.35f), c.w};
    case engine::PartTint::Skin: return {0.96f, 0.78f, 0.62f, c.w};
    case engine::PartTint::Rubber: return {0.13f, 0.13f, 0.14f, c.w};
    case engine::PartTint::Glass: return {0.55f, 0.76f, 0.9f, c.w};
    case engine::PartTint::Metal: return {0.62f, 0.64f, 0.68f, c.w};
    }
    return c;
}

void DrawList::AddShape(engine::Shape shape, const engine::Mat4& model, const engine::Material& material,
                        const engine::CharacterPose* pose) {
    MeshDraw draw;
    draw.textureOffset = material.textureOffset;
    draw.textureScale = material.textureScale;
    draw.emission = material.emission;
    if (!engine::IsCompound(shape)) {
        draw.primitive = shape;
        draw.model = model;
        draw.color = material.color;
        draw.pattern = material.pattern;
        meshes.push_back(draw);
        return;
    }
    const bool posed = pose && shape == engine::Shape::Character;
    // The one draw is reused for all parts: texture placement and emission stay shared, and each
    // pass overwrites the other fields.
    for (const engine::ShapePart& part : engine::CompoundParts(shape)) {
        draw.primitive = part.primitive;
        draw.model = model * (posed ? pose->PartMatrix(part) : engine::PartMatrix(part));
        draw.color = TintColor(part.tint, material.color);
        // Only the main parts carry the material's texture; trims stay plain.
        draw.pattern = part.tint == engine::PartTint::Main ? material.pattern : engine::TexturePattern::None;
        meshes.push_back(draw);
    }
}

void DrawList::AddShape(engine::Shape shape, const engine::Mat4& model, Vec4 color) {
    AddShape(shape, model, engine::Material(color));
}

} // namespace render
