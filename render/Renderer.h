#pragma once
// Draws a DrawList with OpenGL ES 3.0 into the bound framebuffer: flat-shaded primitives
// instanced per mesh (one draw call per primitive kind and pass), floor sprites with alpha,
// and camera-facing world text. Needs a current GLES 3.0 context for its whole life.
#include <array>
#include <memory>
#include <vector>

#include "render/Camera.h"
#include "render/DrawList.h"
#include "render/GlObjects.h"
#include "render/MeshBuilder.h"
#include "render/ShaderProgram.h"

namespace render {

class FontAtlas;

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int culledInstances = 0; // meshes left out as wholly outside the view
    int coarseInstances = 0; // drawn with the coarse mesh, being small on screen
    int sprites = 0;
    int glyphs = 0;
};

class Renderer {
public:
    Renderer(); // throws std::runtime_error when a shader does not build
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // World text uses this atlas's world font; without one, texts are skipped.
    void SetFont(const FontAtlas* font);

    void Render(const DrawList& list, const Camera& camera, glm::ivec2 viewportSize);

    const RenderStats& LastFrameStats() const { return stats_; }

private:
    struct GpuMesh {
        GlVertexArray vao;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
    };
    struct Instance; // per-instance attributes as uploaded

    void DrawMeshes(const DrawList& list, const engine::Mat4& viewProjection, const Camera& camera, glm::ivec2 viewport);
    struct QueuedMesh;
    // `keepOrder`: draw in the given order (see-through shapes sorted back to front) rather
    // than in the fewest batches.
    void DrawMeshPass(const std::vector<QueuedMesh>& draws, const DrawList& list, const engine::Mat4& viewProjection,
                      bool keepOrder);
    static std::size_t LitProgramIndex(bool textured, int spotLights);
    void DrawSprites(const DrawList& list, const engine::Mat4& viewProjection, const Camera& camera);
    void DrawTexts(const DrawList& list, const engine::Mat4& viewProjection, const Camera& camera);
    void SetLightUniforms(const ShaderProgram& program, const DrawList& list);
    void UploadInstances(const void* data, std::size_t bytes);
    void PointInstanceAttributes(std::size_t firstInstance);

    // A queued primitive and the mesh it is drawn with.
    struct QueuedMesh {
        const MeshDraw* draw;
        MeshDetail detail;
    };
    static std::size_t MeshSlot(engine::Shape primitive, MeshDetail detail);

    std::array<GpuMesh, engine::kPrimitiveShapeCount * kMeshDetailCount> meshes_; // by MeshSlot
    GlBuffer instanceBuffer_;
    std::size_t instanceBufferBytes_ = 0;
    // Plain and patterned surfaces, each for 0 .. kMaxSpotLights spot lights.
    std::array<std::unique_ptr<ShaderProgram>, 2 * (kMaxSpotLights + 1)> litPrograms_;
    std::unique_ptr<ShaderProgram> spriteProgram_;
    std::unique_ptr<ShaderProgram> textProgram_;
    GlTexture patterns_;
    GlTexture spriteImages_;
    GlTexture fontTexture_;
    GlVertexArray textVao_;
    GlBuffer textVertices_;
    const FontAtlas* font_ = nullptr;
    RenderStats stats_;

    // Reused every frame to avoid allocations.
    std::vector<Instance> instances_;
    // Instances [first, first + count) drawn with one mesh and program.
    struct InstanceRun {
        std::size_t batch;
        std::size_t first;
        std::size_t count;
    };
    std::vector<InstanceRun> runs_;
    std::vector<QueuedMesh> opaque_;
    std::vector<QueuedMesh> transparent_;
    std::vector<const SpriteDraw*> spriteOrder_;
    std::vector<float> textScratch_;
};

} // namespace render
