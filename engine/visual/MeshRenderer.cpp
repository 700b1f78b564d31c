/*
 * Resolves a shape's look from three layers: its own instance, else the shared material, else the
 * plain colour. Edits go through GetMaterialPtr, which copies on first use, so the shared asset
 * stays unchanged. Geometry is separate: MeshMatrix feeds LocalBounds.
 */
#include "engine/visual/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/visual/VisualFields.h"

namespace engine {

void MeshRenderer::Fields(Archive& a) {
    a("shape", shape_);
    a("size", size_);
    a("offset", offset_);
    if (a.IsLoading()) {
        a("color", color_);
        a("material", shared_);
        return;
    }
    // Written: the colour shown, and the material only when it is a content file (one made
    // in code has no path to write; its colour stands in for it).
    Vec4 shown = Color();
    MaterialPtr named = shared_ && !shared_->Path().empty() ? shared_ : nullptr;
    a("color", shown);
    a("material", named);
}

Bounds MeshRenderer::LocalBounds() const { return ShapeBounds(shape_).Transformed(MeshMatrix()); }

// Scales first, then shifts, so the offset is not multiplied by the size.
Mat4 MeshRenderer::MeshMatrix() const { return glm::scale(glm::translate(Mat4(1.f), offset_), size_); }

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    shared_ = std::move(material);
    instance_.reset();
}

const MaterialPtr& MeshRenderer::GetMaterialPtr() {
    if (!instance_) {
        if (shared_) {
            instance_ = MakeMaterialInstance(shared_.get());
        } else {
            // Starts the instance from the plain colour, so creating it does not change the look.
            const Material own(color_);
            instance_ = MakeMaterialInstance(&own);
        }
    }
    return instance_;
}

Material& MeshRenderer::GetMaterial() { return *GetMaterialPtr(); }

// Passing null drops the instance and the shared material shows again.
void MeshRenderer::SetMaterial(MaterialPtr material) { instance_ = std::move(material); }

Vec4 MeshRenderer::Color() const {
    if (const Material* m = DrawnMaterial()) return m->color;
    return color_;
}

void MeshRenderer::SetColor(const Vec4& color) {
    color_ = color;
    // With no material the stored colour is enough, and no instance is created.
    if (instance_ || shared_) GetMaterial().color = color;
}

} // namespace engine
