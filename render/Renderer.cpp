/*
 * Draws one frame from a DrawList with OpenGL: opaque meshes, see-through meshes, sprites, then
 * texts. The constructor builds the programs, meshes and texture arrays once; SetFont adds the
 * glyph texture that texts need. Meshes and sprites become Instance records in one shared buffer,
 * drawn with instanced calls, while texts are turned into triangles on the CPU. Opaque meshes
 * write depth, and what follows is tested against it but does not write it. The stages share
 * scratch vectors and GL state, so their order and the state each one leaves behind matter.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "render/FontAtlas.h"
#include "render/MeshBuilder.h"
#include "render/ProceduralTextures.h"
#include "render/Shaders.h"

namespace render {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Copied byte for byte into the instance buffer, so the layout must match PointInstanceAttributes.
struct Renderer::Instance {
    Mat4 model;
    Vec4 color;
    Vec4 texture; // offset xy, scale zw
    Vec4 extra;   // texture layer, emission
};

namespace {

// The constructor loops from kModelLocation to kExtraLocation to mark per-instance attributes, so
// those must stay contiguous; the per-vertex ones, 0, 1 and 9, lie outside that range.
constexpr GLuint kPositionLocation = 0;
constexpr GLuint kUvLocation = 1;
constexpr GLuint kModelLocation = 2; // 2..5
constexpr GLuint kColorLocation = 6;
constexpr GLuint kTextureLocation = 7;
constexpr GLuint kExtraLocation = 8;
constexpr GLuint kNormalLocation = 9;
// Sets both the stride of the text buffer and the vertex count in DrawTexts.
constexpr int kTextFloatsPerVertex = 9; // position 3, uv 2, colour 4

// Every layer the same power-of-two size; the whole mipmap chain is uploaded, down to 1x1.
GlTexture MakeTextureArray(std::vector<ImageRgba> layers, GLenum wrap) {
    // The layers are taken by value because they are shrunk in place, level by level. There must
    // be at least one, since the size is read from the front.
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    std::vector<std::uint8_t> pixels;
    for (GLint level = 0;; ++level) {
        pixels.clear();
        for (const ImageRgba& layer : layers) pixels.insert(pixels.end(), layer.pixels.begin(), layer.pixels.end());
        const ImageRgba& first = layers.front();
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, first.width, first.height, static_cast<GLsizei>(layers.size()), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // HalfSize never goes below 1x1, so without this exit the loop would not end. A 64-pixel
        // layer gives seven levels: 64, 32, 16, 8, 4, 2, 1.
        if (first.width == 1 && first.height == 1) break;
        for (ImageRgba& layer : layers) layer = HalfSize(layer);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    return texture;
}

Vec3 LightColor(const Vec3& color, float intensity) { return color * intensity; }

// Radius of the sphere about its centre that holds each primitive at its natural size.
constexpr std::array<float, engine::kPrimitiveShapeCount> kPrimitiveRadius{
    0.867f, // Box: half the diagonal of the unit cube
    0.5f,   // Sphere
    0.708f, // Cylinder
    1.f,    // Capsule
    0.708f, // Cone
    0.708f, // Plane
};

// The view volume as six planes (inside: dot(plane, point) >= 0), from the view-projection.
struct Frustum {
    // In the order left, right, bottom, top, near, far.
    std::array<Vec4, 6> planes;

    explicit Frustum(const Mat4& m) {
        // Matrices are indexed column first, so a row is gathered across the four columns. A point
        // is inside the left plane when clip x >= -w, which is dot(row3 + row0, point) >= 0; the
        // others follow likewise.
        const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
        const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
        const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
        planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
        // With a normal of unit length the dot product is a distance in world units, which MayShow
        // can compare with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }

    // False only when the sphere lies wholly outside one plane.
    bool MayShow(const Vec3& centre, float radius) const {
        // The test errs towards drawing: a sphere just off a corner of the view may be behind no
        // single plane and still pass.
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// Round shapes whose bounding sphere is smaller than this on screen get the coarse mesh.
constexpr float kCoarseBelowPixels = 16.f;

// What a frame's camera makes of a primitive: left out, or drawn at a level of detail.
class ViewClassifier {
public:
    // focalPixels_ is the size in pixels of one world unit at depth 1. A viewport 1080 high with a
    // 60 degree field of view gives 540 / tan(30 degrees), about 935.
    ViewClassifier(const Mat4& viewProjection, const Camera& camera, glm::ivec2 viewport)
        : frustum_(viewProjection),
          eye_(camera.position),
          forward_(camera.Forward()),
          focalPixels_(static_cast<float>(viewport.y) / (2.f * std::tan(glm::radians(camera.verticalFovDegrees) * 0.5f))) {}

    std::optional<MeshDetail> Classify(const MeshDraw& d) const {
        const Vec3 centre(d.model[3]);
        // The longest axis sets the scale, so a stretched shape is still enclosed by its sphere.
        const float scale =
            std::max({glm::length(Vec3(d.model[0])), glm::length(Vec3(d.model[1])), glm::length(Vec3(d.model[2]))});
        const float radius = kPrimitiveRadius[static_cast<std::size_t>(d.primitive)] * scale;
        if (!frustum_.MayShow(centre, radius)) return std::nullopt;
        const float depth = glm::dot(centre - eye_, forward_);
        // Compares the radius on screen with the limit, multiplied through by depth to avoid a
        // division. With 935 focal pixels, a radius of 0.5 gives 467.5: at depth 30 the limit is
        // 480 and the mesh is coarse, at depth 29 it is 464 and the mesh is full. A sphere that
        // reaches the camera's plane stays full.
        const bool small = depth > radius && radius * focalPixels_ < kCoarseBelowPixels * depth;
        return small ? MeshDetail::Coarse : MeshDetail::Full;
    }

private:
    Frustum frustum_;
    Vec3 eye_;
    Vec3 forward_;
    float focalPixels_;
};

// Lights past the maximum are dropped in list order. The choice of program and the uniform upload
// both use this count, so they agree.
int SpotLightCount(const DrawList& list) { return std::min(static_cast<int>(list.spotLights.size()), kMaxSpotLights); }

} // namespace

Renderer::Renderer() {
    // One lit program for each number of spot lights, zero included, with and without texturing.
    // They are built up front, so drawing only has to look one up.
    for (int spots = 0; spots <= kMaxSpotLights; ++spots)
        for (const bool textured : {false, true})
            litPrograms_[LitProgramIndex(textured, spots)] = std::make_unique<ShaderProgram>(
                "lit", shaders::kLitVertex, shaders::LitFragmentSource(textured, spots).c_str());
    spriteProgram_ = std::make_unique<ShaderProgram>("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment);
    textProgram_ = std::make_unique<ShaderProgram>("text", shaders::kTextVertex, shaders::kTextFragment);

    instanceBuffer_ = MakeBuffer();
    for (std::size_t slot = 0; slot < meshes_.size(); ++slot) {
        // Undoes MeshSlot: slot 5 is shape 2 with detail 1, the coarse cut.
        const auto primitive = static_cast<engine::Shape>(slot / kMeshDetailCount);
        const MeshData data = BuildPrimitiveMesh(primitive, static_cast<MeshDetail>(slot % kMeshDetailCount));
        GpuMesh& mesh = meshes_[slot];
        mesh.vao = MakeVertexArray();
        mesh.vertices = MakeBuffer();
        mesh.indices = MakeBuffer();
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        // The vertex array must be bound first, because it records the attribute pointers and the
        // index buffer set below.
        glBindVertexArray(mesh.vao.Get());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(kPositionLocation);
        glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(kUvLocation);
        glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(kNormalLocation);
        glVertexAttribPointer(kNormalLocation, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        // An attribute pointer captures the buffer bound at the time of the call, so the switch to
        // the instance buffer comes after the per-vertex attributes.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Get());
        for (GLuint a = kModelLocation; a <= kExtraLocation; ++a) {
            glEnableVertexAttribArray(a);
            // Divisor 1 advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(a, 1);
        }
        PointInstanceAttributes(0);
    }
    glBindVertexArray(0);

    std::vector<ImageRgba> patterns;
    // The layer number equals the enum value, which is what the instances later pass in extra.x.
    for (int i = 0; i < engine::kTexturePatternCount; ++i) patterns.push_back(MakePatternImage(static_cast<engine::TexturePattern>(i)));
    patterns_ = MakeTextureArray(std::move(patterns), GL_REPEAT);
    std::vector<ImageRgba> sprites;
    for (int i = 0; i < engine::kSpriteShapeCount; ++i) sprites.push_back(MakeSpriteImage(static_cast<engine::SpriteShape>(i)));
    // Clamping keeps one edge of a sprite from bleeding into the opposite one, whereas the
    // patterns have to repeat.
    spriteImages_ = MakeTextureArray(std::move(sprites), GL_CLAMP_TO_EDGE);

    textVao_ = MakeVertexArray();
    textVertices_ = MakeBuffer();
    glBindVertexArray(textVao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, textVertices_.Get());
    const GLsizei stride = kTextFloatsPerVertex * sizeof(float);
    // Locations 0 to 2 belong to the text program here: 2 is the colour, not the first model
    // column as in the mesh arrays.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Defined here because destroying instances_ needs the full definition of Instance.
Renderer::~Renderer() = default;

// Keeps the pointer without owning it, so the font must stay alive until it is replaced or the
// renderer is gone. Null drops the texture, and DrawTexts then draws nothing. The atlas is copied
// as it is now; later changes to it need another call.
void Renderer::SetFont(const FontAtlas* font) {
    font_ = font;
    fontTexture_.Reset();
    if (!font) return;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    font->Atlas().GetTexDataAsAlpha8(&pixels, &width, &height);
    fontTexture_ = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, fontTexture_.Get());
    // Pixels are one byte wide, so a row need not be a multiple of 4 long; with the usual
    // alignment GL would skip bytes between such rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Needs the mesh's vertex array bound and instanceBuffer_ bound to GL_ARRAY_BUFFER, since the
// pointers are stored in the one and refer to the other.
void Renderer::PointInstanceAttributes(std::size_t firstInstance) {
    // GLES 3.0 has no base instance: each batch re-points the attributes into the buffer.
    const std::size_t base = firstInstance * sizeof(Instance);
    // With a buffer bound, GL reads this pointer as a byte offset. An Instance is 28 floats or 112
    // bytes, so instance 3 starts at 336 and its colour at 400.
    const auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    // A matrix attribute takes four locations, one for each column.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, model) + column * sizeof(Vec4)));
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
    glVertexAttribPointer(kTextureLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, texture)));
    glVertexAttribPointer(kExtraLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, extra)));
}

// Replaces the whole content of the instance buffer and leaves it bound, which
// PointInstanceAttributes relies on. Earlier instances are gone afterwards, so each pass uploads
// and then draws before the next one uploads.
void Renderer::UploadInstances(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Get());
    if (bytes > instanceBufferBytes_) {
        // At least doubling keeps reallocations rare as scenes grow: from 1000 bytes, a need of
        // 1200 allocates 2000.
        instanceBufferBytes_ = std::max(bytes, instanceBufferBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBufferBytes_), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for the previous draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBufferBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Draws into whichever framebuffer is bound and sets the viewport itself.
void Renderer::Render(const DrawList& list, const Camera& camera, glm::ivec2 viewportSize) {
    stats_ = {};
    // Also keeps the aspect ratio below from dividing by zero. The statistics are already reset,
    // so a skipped frame reports zeros.
    if (viewportSize.x <= 0 || viewportSize.y <= 0) return;
    glViewport(0, 0, viewportSize.x, viewportSize.y);
    glClearColor(list.clearColor.x, list.clearColor.y, list.clearColor.z, list.clearColor.w);
    // glClear obeys the depth mask; with writes off, the old depth would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Mat4 viewProjection = camera.ViewProjection(static_cast<float>(viewportSize.x) / static_cast<float>(viewportSize.y));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes go first so that sprites and texts can be hidden by the depth of the opaque ones.
    DrawMeshes(list, viewProjection, camera, viewportSize);
    DrawSprites(list, viewProjection, camera);
    DrawTexts(list, viewProjection, camera);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// The program must already be in use, as glUniform calls write to the current one.
void Renderer::SetLightUniforms(const ShaderProgram& p, const DrawList& list) {
    glUniform3fv(p.Uniform("uSkyAmbient"), 1, &list.skyAmbient.x);
    glUniform3fv(p.Uniform("uGroundAmbient"), 1, &list.groundAmbient.x);
    const Vec3 sunDirection = engine::math::Normalized(list.sun.direction);
    // A disabled sun is sent as black, so it needs no program of its own.
    const Vec3 sunColor = list.sun.enabled ? LightColor(list.sun.color, list.sun.intensity) : Vec3(0.f);
    glUniform3fv(p.Uniform("uSunDirection"), 1, &sunDirection.x);
    glUniform3fv(p.Uniform("uSunColor"), 1, &sunColor.x);

    const int count = SpotLightCount(list);
    std::array<Vec3, kMaxSpotLights> position{}, direction{}, color{}, cone{};
    for (int i = 0; i < count; ++i) {
        const SpotLight& s = list.spotLights[static_cast<std::size_t>(i)];
        position[i] = s.position;
        direction[i] = engine::math::Normalized(s.direction);
        color[i] = LightColor(s.color, s.intensity);
        // Cosines fall as angles grow, so the inner limit is the larger number. An angle of 60
        // degrees gives a half-angle of 30 and a cone of about 0.866 and 0.914, the latter from 24
        // degrees. The range is kept above zero.
        const float half = glm::radians(std::clamp(s.spotAngleDegrees, 1.f, 179.f) * 0.5f);
        // A soft rim: full light inside 80% of the half-angle.
        cone[i] = {std::cos(half), std::cos(half * 0.8f), std::max(s.range, 0.01f)};
    }
    if (count == 0) return; // the program without spot lights has no such uniforms
    // Passing the address of the first component works because the Vec3 elements lie packed one
    // after another.
    glUniform3fv(p.Uniform("uSpotPosition"), count, &position[0].x);
    glUniform3fv(p.Uniform("uSpotDirection"), count, &direction[0].x);
    glUniform3fv(p.Uniform("uSpotColor"), count, &color[0].x);
    glUniform3fv(p.Uniform("uSpotCone"), count, &cone[0].x);
}

// Sorts the visible meshes into two queues and draws the opaque one first. The queues hold
// pointers into list.meshes, so they are valid only while that list is unchanged.
void Renderer::DrawMeshes(const DrawList& list, const Mat4& viewProjection, const Camera& camera, glm::ivec2 viewport) {
    opaque_.clear();
    transparent_.clear();
    // Shapes out of view would still cost a software renderer their vertices.
    const ViewClassifier view(viewProjection, camera, viewport);
    for (const MeshDraw& draw : list.meshes) {
        const std::optional<MeshDetail> detail = view.Classify(draw);
        if (!detail) {
            ++stats_.culledInstances;
            continue;
        }
        // The comparison adds 1 or 0. Below, an alpha of 0.999 or more counts as opaque, which
        // spares nearly solid shapes the sorting.
        stats_.coarseInstances += *detail == MeshDetail::Coarse;
        (draw.color.w < 0.999f ? transparent_ : opaque_).push_back({&draw, *detail});
    }
    if (opaque_.empty() && transparent_.empty()) return;

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_.Get());
    // DrawMeshPass turns culling off for planes and on again afterwards, so it expects culling to
    // be on when it starts.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the mirrored view turns outward-facing triangles clockwise
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshPass(opaque_, list, viewProjection, false);

    if (!transparent_.empty()) {
        // Back to front, so nearer see-through shapes blend over farther ones.
        const Vec3 eye = camera.position;
        // Squared distance sorts the same as distance and saves the root. It is measured to the
        // origin of the model, not to its nearest point.
        const auto distance2 = [&](const QueuedMesh& q) {
            const Vec3 d = Vec3(q.draw->model[3]) - eye;
            return glm::dot(d, d);
        };
        // A stable sort keeps list order for equal distances, so ties do not change places between
        // frames.
        std::stable_sort(transparent_.begin(), transparent_.end(),
                         [&](const QueuedMesh& a, const QueuedMesh& b) { return distance2(a) > distance2(b); });
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives
        // 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through shapes are still tested against opaque depth but leave none, so they cannot
        // cut holes into what is drawn later.
        glDepthMask(GL_FALSE);
        DrawMeshPass(transparent_, list, viewProjection, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

// Two programs for each light count: three spot lights with texture give 3 * 2 + 1 = 7.
std::size_t Renderer::LitProgramIndex(bool textured, int spotLights) {
    return static_cast<std::size_t>(spotLights) * 2u + (textured ? 1u : 0u);
}

// The constructor fills meshes_ by the reverse of this formula, so both must change together.
std::size_t Renderer::MeshSlot(engine::Shape primitive, MeshDetail detail) {
    return static_cast<std::size_t>(primitive) * kMeshDetailCount + static_cast<std::size_t>(detail);
}

// Turns a queue into instances and runs of equal batches, uploads once, then issues one instanced
// draw per run. With keepOrder the queue's order is kept at the cost of more draws; without it,
// equal batches are gathered.
void Renderer::DrawMeshPass(const std::vector<QueuedMesh>& draws, const DrawList& list, const Mat4& viewProjection,
                            bool keepOrder) {
    if (draws.empty()) return;
    constexpr std::size_t kSlots = engine::kPrimitiveShapeCount * kMeshDetailCount;
    const auto batchOf = [](const QueuedMesh& q) {
        // Untextured batches take numbers below kSlots and textured ones the same slots plus
        // kSlots, so one number gives both program and mesh.
        return (q.draw->pattern != engine::TexturePattern::None ? kSlots : 0) + MeshSlot(q.draw->primitive, q.detail);
    };
    const auto toInstance = [](const MeshDraw& d) {
        return Instance{d.model, d.color, {d.textureOffset, d.textureScale}, {static_cast<float>(d.pattern), d.emission, 0.f, 0.f}};
    };
    instances_.resize(draws.size());
    runs_.clear();
    if (keepOrder) {
        // See-through shapes: one draw call per run of the same mesh, in the given order.
        for (std::size_t i = 0; i < draws.size(); ++i) {
            instances_[i] = toInstance(*draws[i].draw);
            const std::size_t batch = batchOf(draws[i]);
            // Only neighbours merge: meshes A A B A give runs of 2, 1 and 1.
            if (runs_.empty() || runs_.back().batch != batch) runs_.push_back({batch, i, 0});
            ++runs_.back().count;
        }
    } else {
        // Counting sort into batches by texturing and mesh, keeping submission order in each.
        std::array<std::size_t, 2 * kSlots + 1> start{};
        // Counting one place to the right makes the running sum yield first positions. Batches 2,
        // 0, 2 count as 0, 1, 0, 2 and sum to 0, 1, 1, 3, so batch 2 fills places 1 and 2.
        for (const QueuedMesh& q : draws) ++start[batchOf(q) + 1];
        for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        // The cursors advance while placing, so they are a copy; start must stay intact for
        // building the runs below.
        std::array<std::size_t, 2 * kSlots> cursor{};
        std::copy(start.begin(), start.end() - 1, cursor.begin());
        for (const QueuedMesh& q : draws) instances_[cursor[batchOf(q)]++] = toInstance(*q.draw);
        for (std::size_t batch = 0; batch < 2 * kSlots; ++batch)
            if (start[batch + 1] > start[batch]) runs_.push_back({batch, start[batch], start[batch + 1] - start[batch]});
    }
    UploadInstances(instances_.data(), instances_.size() * sizeof(Instance));

    const ShaderProgram* bound = nullptr;
    for (const InstanceRun& run : runs_) {
        const ShaderProgram& program = *litPrograms_[LitProgramIndex(run.batch >= kSlots, SpotLightCount(list))];
        // Uniforms belong to a program, so they are sent only on a switch. In the sorted pass
        // untextured batches come first, which means at most two programs are set up.
        if (&program != bound) {
            program.Use();
            glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
            glUniform1i(program.Uniform("uPatterns"), 0);
            SetLightUniforms(program, list);
            bound = &program;
        }
        // Removes the texturing half of the batch number, leaving the mesh slot.
        const std::size_t slot = run.batch % kSlots;
        // The plane is seen from both sides (floors from below in the mine shaft, for one).
        const bool twoSided = slot / kMeshDetailCount == static_cast<std::size_t>(engine::Shape::Plane);
        if (twoSided) glDisable(GL_CULL_FACE);
        glBindVertexArray(meshes_[slot].vao.Get());
        // Has to follow the binding of the vertex array, which stores these pointers, and is
        // repeated for each run because the first instance differs.
        PointInstanceAttributes(run.first);
        glDrawElementsInstanced(GL_TRIANGLES, meshes_[slot].indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(run.count));
        if (twoSided) glEnable(GL_CULL_FACE);
        ++stats_.drawCalls;
        stats_.meshInstances += static_cast<int>(run.count);
    }
}

// Draws the sprites as instances of the plane mesh in a single call, which blends them in the
// order they have in the buffer.
void Renderer::DrawSprites(const DrawList& list, const Mat4& viewProjection, const Camera& camera) {
    if (list.sprites.empty()) return;
    spriteOrder_.clear();
    for (const SpriteDraw& s : list.sprites) spriteOrder_.push_back(&s);
    const Vec3 eye = camera.position;
    const auto distance2 = [&](const SpriteDraw* s) {
        const Vec3 d = Vec3(s->model[3]) - eye;
        return glm::dot(d, d);
    };
    std::stable_sort(spriteOrder_.begin(), spriteOrder_.end(), [&](const SpriteDraw* a, const SpriteDraw* b) {
        // The sorting order outranks distance: a far sprite of order 1 is painted over a near one
        // of order 0. Distance decides only among equals, farthest first.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return distance2(a) > distance2(b);
    });
    instances_.resize(spriteOrder_.size());
    for (std::size_t i = 0; i < spriteOrder_.size(); ++i) {
        instances_[i].model = spriteOrder_[i]->model;
        instances_[i].color = spriteOrder_[i]->color;
        // No offset and unit scale, so the quad shows the whole image.
        instances_[i].texture = {0.f, 0.f, 1.f, 1.f};
        instances_[i].extra = {static_cast<float>(spriteOrder_[i]->shape), 0.f, 0.f, 0.f};
    }
    UploadInstances(instances_.data(), instances_.size() * sizeof(Instance));

    spriteProgram_->Use();
    glUniformMatrix4fv(spriteProgram_->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(spriteProgram_->Uniform("uSprites"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, spriteImages_.Get());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Markings lie on the floor: pull them towards the camera so they never flicker into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values bring the depth nearer: the first grows with the slope of the surface, the
    // second is in the smallest steps the depth buffer resolves.
    glPolygonOffset(-1.f, -4.f);
    const GpuMesh& quad = meshes_[MeshSlot(engine::Shape::Plane, MeshDetail::Full)];
    glBindVertexArray(quad.vao.Get());
    // The mesh pass may have left this vertex array pointing at a later run, so it is set back to
    // the first instance.
    PointInstanceAttributes(0);
    glDrawElementsInstanced(GL_TRIANGLES, quad.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(instances_.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats_.drawCalls;
    stats_.sprites = static_cast<int>(instances_.size());
}

// Lays out the texts glyph by glyph as triangles in world space and draws them in one call, in
// list order. Without a font there is nothing to draw with.
void Renderer::DrawTexts(const DrawList& list, const Mat4& viewProjection, const Camera& camera) {
    if (list.texts.empty() || !font_ || !fontTexture_) return;
    const ImFont& font = *font_->WorldFont();
    textScratch_.clear();
    // The order of these nine floats must match the attribute offsets set up in the constructor.
    const auto vertex = [this](const Vec3& p, float u, float v, const Vec4& c) {
        textScratch_.insert(textScratch_.end(), {p.x, p.y, p.z, u, v, c.x, c.y, c.z, c.w});
    };
    for (const TextDraw& text : list.texts) {
        if (text.text.empty() || text.height <= 0.f) continue;
        const Vec3 right = text.faceCamera ? camera.Right() : text.rotation * engine::math::kRight;
        const Vec3 up = text.faceCamera ? camera.Up() : text.rotation * engine::math::kUp;
        // Layout runs in font pixels and is scaled at the end: at a font size of 32, a height of
        // 0.5 makes a pixel 1/64 of a unit.
        const float scale = text.height / font.FontSize;
        // Lines are centred on the text position, the block too.
        const std::string_view all = text.text;
        const auto lineCount = static_cast<float>(1 + std::count(all.begin(), all.end(), '\n'));
        // Three lines at size 32 start at 48, 16 and -16, so the block spans 48 to -48 around the
        // position.
        float lineTop = lineCount * font.FontSize * 0.5f;
        std::size_t lineStart = 0;
        // Equality lets an empty last line through. For "a\nb" the starts are 0 and 2, and the
        // next one, 4, ends the loop.
        while (lineStart <= all.size()) {
            const std::size_t lineStop = std::min(all.find('\n', lineStart), all.size());
            const char* s = all.data() + lineStart;
            const char* lineEnd = all.data() + lineStop;
            // Starting half the line's width to the left centres it; a wrap width of 0 means no
            // wrapping.
            float penX = -font.CalcTextSizeA(font.FontSize, 1e9f, 0.f, s, lineEnd).x * 0.5f;
            while (s < lineEnd) {
                unsigned int codepoint = 0;
                const int bytes = ImTextCharFromUtf8(&codepoint, s, lineEnd);
                // Moves on by at least one byte, so a sequence that decodes to nothing cannot
                // stall the loop.
                s += bytes > 0 ? bytes : 1;
                const ImFontGlyph* g = font.FindGlyph(static_cast<ImWchar>(codepoint));
                if (!g) continue;
                // Glyphs such as spaces produce no triangles but still advance the pen below.
                if (g->Visible) {
                    // Glyph boxes are in pixels with y down from the line top.
                    const auto at = [&](float gx, float gy) {
                        return text.position + right * ((penX + gx) * scale) + up * ((lineTop - gy) * scale);
                    };
                    const Vec3 p00 = at(g->X0, g->Y0), p10 = at(g->X1, g->Y0), p11 = at(g->X1, g->Y1), p01 = at(g->X0, g->Y1);
                    // Two triangles share the diagonal from p00 to p11; its corners are repeated
                    // since this buffer has no indices.
                    vertex(p00, g->U0, g->V0, text.color);
                    vertex(p10, g->U1, g->V0, text.color);
                    vertex(p11, g->U1, g->V1, text.color);
                    vertex(p00, g->U0, g->V0, text.color);
                    vertex(p11, g->U1, g->V1, text.color);
                    vertex(p01, g->U0, g->V1, text.color);
                    ++stats_.glyphs;
                }
                penX += g->AdvanceX;
            }
            lineTop -= font.FontSize;
            lineStart = lineStop + 1;
        }
    }
    // Texts made only of spaces or line breaks end up here with nothing to draw.
    if (textScratch_.empty()) return;
    textProgram_->Use();
    glUniformMatrix4fv(textProgram_->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(textProgram_->Uniform("uFont"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_.Get());
    glBindVertexArray(textVao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, textVertices_.Get());
    // Allocates storage of the exact size for each call, so the buffer needs no growth logic.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textScratch_.size() * sizeof(float)), textScratch_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Each visible glyph adds six vertices: two glyphs make 108 floats, and 108 / 9 = 12 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(textScratch_.size() / kTextFloatsPerVertex));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats_.drawCalls;
}

} // namespace render
