#pragma once
// A drawing test of the bundled game: the scene and the interface drawn as the window draws
// them, into a picture the test reads (needs a display; see tests/render/GlFixture.h).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "render/FontAtlas.h"
#include "render/ImGuiLayer.h"
#include "render/RenderTarget.h"
#include "render/SceneCollector.h"
#include "render/UiDrawer.h"
#include "tests/render/GlFixture.h"

namespace render::testing {

class GameDrawingTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        fonts_ = std::make_unique<FontAtlas>();
        layer_ = std::make_unique<ImGuiLayer>(GetWindow().Window(), GetWindow().Context(), *fonts_);
    }

    ImageRgba DrawFrame(engine::World& world, glm::ivec2 size) {
        const Camera camera = SceneCamera(world, glm::vec2(size));
        DrawList scene;
        CollectScene(world, camera, scene);
        const RenderTarget target(size);
        target.Bind();
        GetRenderer().Render(scene, camera, size);
        layer_->BeginFrame(size);
        DrawUi(layer_->DrawList(), world, glm::vec2(size), *fonts_);
        layer_->EndFrame();
        ImageRgba image = ReadFramebuffer(size);
        RenderTarget::BindDefault();
        return image;
    }

    std::unique_ptr<FontAtlas> fonts_;
    std::unique_ptr<ImGuiLayer> layer_;
};

} // namespace render::testing
