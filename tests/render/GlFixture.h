#pragma once
// A hidden GLES 3.0 window shared by the drawing tests, and helpers to read the picture.
// Without a display (and without SDL's offscreen driver) the tests are skipped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/Camera.h"
#include "render/DrawList.h"
#include "render/ProceduralTextures.h"
#include "render/Renderer.h"
#include "render/SdlGlWindow.h"

namespace render::testing {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const ImageRgba& image, int x, int y);
Rgb PixelAt(const ImageRgba& image, glm::vec3 screen); // from Camera::WorldToScreen
int Brightness(Rgb c);
bool IsMostly(Rgb c, char channel); // that channel clearly above the other two

class GlTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kSize{160, 120};

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    ImageRgba Draw(const DrawList& list, const Camera& camera, glm::ivec2 size = kSize);
    static Camera DefaultCamera();
    // Writes the picture as a PNG when KESTROVA_RENDER_TEST_OUT names a folder.
    static void Keep(const ImageRgba& image, const std::string& name);

    static Renderer& GetRenderer() { return *renderer_; }
    static SdlGlWindow& GetWindow() { return *window_; }

private:
    static std::unique_ptr<SdlGlWindow>& window_;
    static std::unique_ptr<Renderer>& renderer_;
    static std::string skipReason_;
};

} // namespace render::testing
