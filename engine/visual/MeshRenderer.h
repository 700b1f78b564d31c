#pragma once
// Shows one of the simple shapes at its object's transform, in a colour or a material.
//
// Materials work like shared assets with per-renderer instances:
//   SharedMaterial() / SetSharedMaterial(m)  the material as named (swapping it drops the instance)
//   GetMaterial()                            this renderer's own instance, made on first use
//                                            (changing it changes only this renderer)
//   SetMaterial(m)                           uses `m` as this renderer's material
// Without any material the renderer shows its colour ("color").
//
// Serialised fields: "shape", "size" (scale of the shape's mesh), "offset" (mesh centre
// shift), "color", "material" (content path of a Material).
#include <optional>

#include "engine/core/Component.h"
#include "engine/visual/Bounds.h"
#include "engine/visual/CharacterPose.h"
#include "engine/visual/Material.h"
#include "engine/visual/Shape.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Shape shape, Vec4 color = Vec4(1.f), Vec3 size = Vec3(1.f)) : shape_(shape), size_(size), color_(color) {}

    void Fields(Archive& archive) override;

    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size) { size_ = size; }
    const Vec3& Offset() const { return offset_; }
    void SetOffset(const Vec3& offset) { offset_ = offset; }

    // The mesh's bounds in the object's local space (before the transform's own scale).
    Bounds LocalBounds() const;
    // Mesh space to object space: the offset and size applied to the shape.
    Mat4 MeshMatrix() const;

    const MaterialPtr& SharedMaterial() const { return shared_; }
    void SetSharedMaterial(MaterialPtr material);
    Material& GetMaterial();
    const MaterialPtr& GetMaterialPtr(); // the instance, shared (particle effects take it)
    void SetMaterial(MaterialPtr material);
    bool HasMaterialInstance() const { return instance_ != nullptr; }
    // What is drawn: the instance, else the shared material, else nullptr (use Color()).
    const Material* DrawnMaterial() const { return instance_ ? instance_.get() : shared_.get(); }

    // The renderer's own colour, used without a material. SetColor also tints an instance
    // or a shared material's instance, so that it shows whichever is in use.
    Vec4 Color() const;
    void SetColor(const Vec4& color);

    // Procedural motion of a Character shape. By default it follows the Animator on this
    // object or a parent; an override replaces that (tools, tests, animator-less figures).
    const std::optional<CharacterMotion>& MotionOverride() const { return motionOverride_; }
    void SetMotionOverride(std::optional<CharacterMotion> motion) { motionOverride_ = motion; }

private:
    Shape shape_ = Shape::Box;
    Vec3 size_{1.f};
    Vec3 offset_{0.f};
    Vec4 color_{1.f};
    MaterialPtr shared_;
    MaterialPtr instance_;
    std::optional<CharacterMotion> motionOverride_;
};

} // namespace engine
