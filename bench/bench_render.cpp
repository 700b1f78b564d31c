// Drawing cost of the GLES 3.0 renderer at 1280 x 720 into an offscreen target: an empty
// frame against 2,000 shapes (a quarter of them characters, so 3,501 primitives), with and
// without the miner's spot light, and collecting 2,000 renderers from a scene. Each measured
// frame ends with glFinish, so the (software or hardware) GPU's work is in the time; the
// label names the GL renderer (llvmpipe is Mesa's software one).
// Needs a display (or SDL's offscreen driver); without one the benchmarks skip.
#if defined(KESTROVA_WINDOWED)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/MeshRenderer.h"
#include "render/FontAtlas.h"
#include "render/ImGuiLayer.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/SdlGlWindow.h"
#include "render/UiDrawer.h"
#include "bench/BenchGl.h"

namespace {

constexpr glm::ivec2 kFrame = kBenchFrame;
using GlSetup = BenchGl;

render::Camera YardCamera() { return render::Camera::LookAt({0.f, 26.f, -30.f}, {0.f, 0.f, 6.f}, 50.f); }

// A yard of 2,000 things: the primitives and the compound figures, in a 50 x 40 grid.
void FillYard(render::DrawList& list, int count) {
    list.AddShape(engine::Shape::Plane, glm::scale(engine::Mat4(1.f), engine::Vec3(80.f, 1.f, 80.f)), engine::Vec4(0.5f, 0.6f, 0.45f, 1.f));
    constexpr engine::Shape kinds[] = {engine::Shape::Box,     engine::Shape::Sphere, engine::Shape::Cylinder,
                                       engine::Shape::Capsule, engine::Shape::Cone,   engine::Shape::Box,
                                       engine::Shape::Sphere,  engine::Shape::Character};
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % 50) - 25.f;
        const float z = static_cast<float>(i / 50) - 10.f;
        const engine::Vec4 color(0.3f + 0.7f * static_cast<float>(i % 7) / 6.f, 0.4f, 0.3f + 0.7f * static_cast<float>(i % 5) / 4.f, 1.f);
        const engine::Shape shape = kinds[i % 8];
        const float s = shape == engine::Shape::Character ? 0.45f : 0.7f;
        list.AddShape(shape, glm::scale(glm::translate(engine::Mat4(1.f), {x, 0.4f, z}), engine::Vec3(s)), color);
    }
}

void DrawFrames(benchmark::State& state, const render::DrawList& list) {
    GlSetup& gl = GlSetup::Get();
    if (!gl.window) {
        state.SkipWithError(("no GLES 3.0 display: " + gl.error).c_str());
        return;
    }
    gl.target->Bind();
    const render::Camera camera = YardCamera();
    for (auto _ : state) {
        gl.renderer->Render(list, camera, kFrame);
        glFinish();
    }
    state.counters["instances"] = gl.renderer->LastFrameStats().meshInstances;
    state.counters["drawCalls"] = gl.renderer->LastFrameStats().drawCalls;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    render::RenderTarget::BindDefault();
}

void BM_RenderEmptyFrame(benchmark::State& state) {
    render::DrawList list;
    DrawFrames(state, list);
}
BENCHMARK(BM_RenderEmptyFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Render2000Shapes(benchmark::State& state) {
    render::DrawList list;
    FillYard(list, 2000);
    DrawFrames(state, list);
}
BENCHMARK(BM_Render2000Shapes)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Render2000ShapesUnderASpotLight(benchmark::State& state) {
    render::DrawList list;
    FillYard(list, 2000);
    list.AddSpotLight({.position = {0.f, 4.f, 0.f}, .direction = {0.f, -1.f, 0.2f}, .range = 10.f});
    DrawFrames(state, list);
}
BENCHMARK(BM_Render2000ShapesUnderASpotLight)->UseRealTime()->Unit(benchmark::kMillisecond);

// The CPU side: walking a scene of 2,000 mesh renderers into a draw list.
void BM_Collect2000Renderers(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject& o = world.GetScene().CreateObject("Thing");
        o.GetTransform().SetPosition({static_cast<float>(i % 50), 0.f, static_cast<float>(i / 50)});
        o.AddComponent<engine::MeshRenderer>(static_cast<engine::Shape>(i % 6));
    }
    render::DrawList list;
    const render::Camera camera = YardCamera();
    for (auto _ : state) {
        render::CollectScene(world, camera, list);
        benchmark::DoNotOptimize(list.meshes.data());
    }
}
BENCHMARK(BM_Collect2000Renderers)->Unit(benchmark::kMicrosecond);

// A busy interface at 1280 x 720: 300 sprites of every shape (a third of them filled) and
// 60 labels with an inline coin, drawn through Dear ImGui over the cleared frame.
void BM_DrawInterface(benchmark::State& state) {
    GlSetup& gl = GlSetup::Get();
    if (!gl.window) {
        state.SkipWithError(("no GLES 3.0 display: " + gl.error).c_str());
        return;
    }
    engine::World world;
    engine::GameObject& root = world.GetScene().CreateObject("Canvas");
    root.AddComponent<engine::Canvas>().scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    const char* sprites[] = {"rounded_box", "circle", "ring", "coin", "gem", "star", "check", "arrow", "hand", "button"};
    const auto place = [&](int i, engine::Vec2 size) -> engine::GameObject& {
        engine::GameObject& o = world.GetScene().CreateObject("Element", &root.GetTransform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.f, 0.f});
        rect.anchoredPosition = {static_cast<float>(40 + (i * 61) % 1200), static_cast<float>(40 + (i * 37) % 640)};
        rect.sizeDelta = size;
        return o;
    };
    for (int i = 0; i < 300; ++i) {
        auto& image = place(i, {56.f, 56.f}).AddComponent<engine::Image>();
        image.sprite = sprites[i % 10];
        if (i % 3 == 0) {
            image.type = engine::ImageType::Filled;
            image.fillMethod = i % 2 ? engine::FillMethod::Radial360 : engine::FillMethod::Horizontal;
            image.SetFillAmount(0.6f);
        }
    }
    for (int i = 0; i < 60; ++i) {
        auto& label = place(i * 5 + 2, {220.f, 40.f}).AddComponent<engine::Text>();
        label.text = "<sprite index=0> 12,500 coins";
        label.fontSize = 30.f;
    }
    render::FontAtlas fonts;
    render::ImGuiLayer layer(gl.window->Window(), gl.window->Context(), fonts);
    render::DrawList empty;
    gl.target->Bind();
    for (auto _ : state) {
        gl.renderer->Render(empty, YardCamera(), kFrame);
        layer.BeginFrame(kFrame);
        render::DrawUi(layer.DrawList(), world, glm::vec2(kFrame), fonts);
        state.counters["vertices"] = layer.DrawList().VtxBuffer.Size;
        layer.EndFrame();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    render::RenderTarget::BindDefault();
}
BENCHMARK(BM_DrawInterface)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
#endif
