/*
 * Walks the hierarchy under the scene's roots once and appends what the components show to a
 * DrawList. CollectScene empties the list, lets one Collector visit object after object, and calls
 * Finish last, since the spot lights can only be ranked by distance once they have all been
 * gathered. Character figures go a longer way than other shapes: an override or an animator gives
 * a motion, and that motion and the world's time give the pose queued with the shape. SceneCamera
 * builds a camera of the kind CollectScene ranks the lights by.
 */
#include "render/SceneCollector.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/visual/Light.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleEffect.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextLabel.h"

namespace render {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

// Animator parameters and layers that show on a Character shape.
constexpr int kIsMove = engine::Animator::StringToHash("IsMove");
// Being constexpr, the names are hashed while compiling, and the lookups made for each figure pass
// only an int.
constexpr int kMoveDelta = engine::Animator::StringToHash("MoveDelta");
constexpr int kSpeedMultiplier = engine::Animator::StringToHash("SpeedMultiplier");
constexpr int kIsMining = engine::Animator::StringToHash("IsMining");

// MoveDelta and SpeedMultiplier are optional. Without the first, IsMove alone decides about
// walking; without the second, the pace stays at the CharacterMotion default. With IsMove set and
// MoveDelta at 0 the figure stands, yet it can still swing.
engine::CharacterMotion MotionFromAnimator(const engine::Animator& animator) {
    const auto& machine = animator.Machine();
    engine::CharacterMotion motion;
    // A figure braked in front of a block (no move delta) stands while it swings.
    const bool braked = machine.HasParameter(kMoveDelta) && animator.GetFloat(kMoveDelta) <= 0.f;
    motion.walking = animator.GetBool(kIsMove) && !braked;
    if (machine.HasParameter(kSpeedMultiplier)) motion.speedMultiplier = animator.GetFloat(kSpeedMultiplier);
    motion.swinging = animator.GetBool(kIsMining);
    const int hand = animator.GetLayerIndex("HandLayer");
    // A negative index means there is no such layer, so it is tested before the weight is asked
    // for. A weight of exactly 0.5 does not count as carrying.
    motion.carrying = hand >= 0 && animator.GetLayerWeight(hand) > 0.5f;
    return motion;
}

} // namespace

// The sources are not merged: an override replaces the animator's motion as a whole, and the
// animator is then not even looked up.
engine::CharacterMotion CharacterMotionOf(const engine::MeshRenderer& renderer) {
    if (renderer.MotionOverride()) return *renderer.MotionOverride();
    if (const auto* animator = renderer.GetComponentInParent<engine::Animator>()) return MotionFromAnimator(*animator);
    return {};
}

namespace {

class Collector {
public:
    // The time is read once here, so figures collected in the same pass are posed for the same
    // moment. Camera and list are held by reference and must outlive the collector.
    Collector(engine::World& world, const Camera& camera, DrawList& list)
        : time_(world.GetTime().time), camera_(camera), list_(list) {}

    // Components are checked one by one, so a disabled one leaves the others on its object
    // visible. The matrix is worked out once per object and shared by its meshes and sprites.
    void Visit(const engine::GameObject& object) {
        const Mat4 toWorld = object.GetTransform().LocalToWorldMatrix();
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            const engine::Component* c = component.get();
            if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c)) AddMesh(*mesh, toWorld);
            else if (const auto* effect = dynamic_cast<const engine::ParticleEffect*>(c)) AddParticles(*effect);
            else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c)) AddSprite(*sprite, toWorld);
            else if (const auto* label = dynamic_cast<const engine::TextLabel*>(c)) AddText(*label, object);
            else if (const auto* light = dynamic_cast<const engine::Light*>(c)) AddLight(*light, object);
        }
    }

    // Must run after the last Visit. Without a directional light the sun is switched off here,
    // whatever its other fields hold.
    void Finish() {
        list_.sun.enabled = sunFound_;
        // The nearest spot lights to the camera win the renderer's few slots.
        auto& spots = list_.spotLights;
        // The sort is stable, so lights equally far away keep the order they were visited in. Only
        // the distance to the light's position counts, not its range or intensity.
        std::stable_sort(spots.begin(), spots.end(), [&](const SpotLight& a, const SpotLight& b) {
            return glm::length(a.position - camera_.position) < glm::length(b.position - camera_.position);
        });
        if (spots.size() > static_cast<std::size_t>(kMaxSpotLights)) spots.resize(kMaxSpotLights);
    }

private:
    void AddMesh(const engine::MeshRenderer& renderer, const Mat4& toWorld) {
        const Mat4 model = toWorld * renderer.MeshMatrix();
        const engine::Material* material = renderer.DrawnMaterial();
        // Stands in for a missing material and carries only the renderer's colour. It is a local
        // because `look` may refer to it until AddShape returns.
        const engine::Material plain(renderer.Color());
        const engine::Material& look = material ? *material : plain;
        if (renderer.GetShape() != engine::Shape::Character) {
            list_.AddShape(renderer.GetShape(), model, look);
            return;
        }
        // A phase per figure, so a crowd does not march in step.
        const float phase = static_cast<float>(renderer.GetInstanceID() % 97) * 0.137f;
        // The phase comes from the instance ID alone, so a figure keeps it from frame to frame. ID
        // 100 gives 100 % 97 = 3 and a shift of 0.411; IDs that are 97 apart share a phase.
        const engine::CharacterPose pose = engine::ComputeCharacterPose(CharacterMotionOf(renderer), time_ + phase);
        list_.AddShape(engine::Shape::Character, model, look, &pose);
    }

    // One MeshDraw is filled in once and queued again for each particle with a new matrix. The
    // colour comes from the effect; the material adds only pattern and emission, and may be null.
    void AddParticles(const engine::ParticleEffect& effect) {
        const auto& simulation = effect.Simulation();
        if (simulation.Particles().empty()) return;
        const engine::Material* material = effect.SharedMaterial().get();
        MeshDraw draw;
        draw.color = effect.ParticleColor();
        draw.pattern = material ? material->pattern : engine::TexturePattern::None;
        draw.emission = material ? material->emission : 0.f;
        engine::Shape shape = effect.Settings().shape;
        // Each particle is queued as a single primitive, which a compound shape is not, so a box
        // takes its place.
        if (engine::IsCompound(shape)) shape = engine::Shape::Box;
        draw.primitive = shape;
        for (const engine::Particle& p : simulation.Particles()) {
            const float size = simulation.SizeOf(p);
            if (size <= 0.f) continue;
            const engine::Quat spin = engine::math::AngleAxis(simulation.SpinAngleOf(p), p.spinAxis);
            // The particle's position goes in as it is, without the object's matrix, unlike for
            // meshes and sprites.
            draw.model = engine::math::TRS(p.position, spin, Vec3(size));
            list_.AddPrimitive(draw);
        }
    }

    void AddSprite(const engine::SpriteRenderer& sprite, const Mat4& toWorld) {
        SpriteDraw draw;
        draw.shape = sprite.sprite;
        // The scale is multiplied on the right, so it acts along the sprite's own axes before the
        // object's transform. The sprite lies in the XZ plane: a size of 2 by 3 scales X by 2 and
        // Z by 3.
        draw.model = glm::scale(toWorld, Vec3(sprite.size.x, 1.f, sprite.size.y));
        draw.color = sprite.color;
        draw.sortingOrder = sprite.sortingOrder;
        list_.AddSprite(draw);
    }

    void AddText(const engine::TextLabel& label, const engine::GameObject& object) {
        if (label.text.empty()) return;
        const auto& t = object.GetTransform();
        TextDraw draw;
        draw.text = label.text;
        draw.position = t.Position();
        draw.rotation = t.Rotation();
        // Only the vertical scale counts: a height of 0.5 under a Y scale of 2 becomes 1, however
        // wide the object is stretched.
        draw.height = label.height * t.LossyScale().y;
        draw.color = label.color;
        draw.faceCamera = label.faceCamera;
        list_.AddText(std::move(draw));
    }

    void AddLight(const engine::Light& light, const engine::GameObject& object) {
        const auto& t = object.GetTransform();
        if (light.type == engine::LightType::Directional) {
            if (sunFound_) return; // the first directional light is the sun
            sunFound_ = true;
            list_.sun.direction = t.Forward();
            list_.sun.color = light.color;
            list_.sun.intensity = light.intensity;
            return;
        }
        // Every light type other than directional ends up here as a spot light. The number is not
        // limited yet; Finish does that.
        list_.AddSpotLight({.position = t.Position(),
                            .direction = t.Forward(),
                            .color = light.color,
                            .intensity = light.intensity,
                            .range = light.range,
                            .spotAngleDegrees = light.spotAngle});
    }

    float time_;
    const Camera& camera_;
    DrawList& list_;
    bool sunFound_ = false;
};

} // namespace

Camera SceneCamera(engine::World& world, glm::vec2 screenSize) {
    const engine::Camera* main = engine::Camera::Main(world);
    // The fallback stands 14 up and 14 back from the origin, so it looks down at 45 degrees.
    if (!main) return Camera::LookAt({0.f, 14.f, -14.f}, {0.f, 0.f, 0.f}, 50.f);
    const engine::CameraProjection p = main->Projection(screenSize);
    Camera camera;
    camera.position = p.position;
    camera.rotation = p.rotation;
    camera.verticalFovDegrees = p.fieldOfView;
    camera.nearPlane = p.nearClip;
    camera.farPlane = p.farClip;
    return camera;
}

void CollectScene(engine::World& world, const Camera& camera, DrawList& list) {
    // Without this, the draws of the previous call would stay in a reused list.
    list.Clear();
    Collector collector(world, camera, list);
    for (const engine::Transform* root : world.GetScene().Roots())
        root->GetGameObject().VisitHierarchy(false, [&](const engine::GameObject& object) {
            collector.Visit(object);
            return true;
        });
    collector.Finish();
}

} // namespace render
