/*
 * Creates one hidden window and renderer for the whole process and draws lists into an offscreen
 * target, handing the picture back as pixels. Suite setup fills the shared statics, the per-test
 * setup skips when there is no window, and the pixel helpers then judge colours in the returned
 * image.
 */
#include "GlFixture.h"

#include <algorithm>
#include <cstdlib>

#include "render/RenderTarget.h"

namespace render::testing {

// Kept to the end of the process on purpose: closing the window unloads the GL driver, and
// the leak checker would then count the driver's own leftovers as ours.
std::unique_ptr<SdlGlWindow>& GlTest::window_ = *new std::unique_ptr<SdlGlWindow>;
std::unique_ptr<Renderer>& GlTest::renderer_ = *new std::unique_ptr<Renderer>;
std::string GlTest::skipReason_;

// Coordinates outside the picture are moved to its nearest edge, so a point projected off screen
// reads an edge pixel and not memory outside the image.
Rgb PixelAt(const ImageRgba& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

Rgb PixelAt(const ImageRgba& image, glm::vec3 screen) {
    return PixelAt(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

int Brightness(Rgb c) { return c.r + c.g + c.b; }

// The channel must pass 60 and be more than twice each other one: for 'r', {90, 40, 40} passes,
// while {90, 45, 40} fails because 90 is not above 90.
bool IsMostly(Rgb c, char channel) {
    const int v = channel == 'r' ? c.r : channel == 'g' ? c.g : c.b;
    const int o1 = channel == 'r' ? c.g : c.r;
    const int o2 = channel == 'b' ? c.g : c.b;
    return v > 60 && v > o1 * 2 && v > o2 * 2;
}

void GlTest::SetUpTestSuite() {
    // Later suites reuse the window, and a recorded failure is not tried again.
    if (window_ || !skipReason_.empty()) return;
    WindowSettings settings;
    settings.hidden = true;
    settings.width = kSize.x;
    settings.height = kSize.y;
    window_ = SdlGlWindow::Create(settings, skipReason_);
    if (window_) renderer_ = std::make_unique<Renderer>();
}

void GlTest::TearDownTestSuite() {}

void GlTest::SetUp() {
    if (!window_) GTEST_SKIP() << "no GLES 3.0 display: " << skipReason_;
}

ImageRgba GlTest::Draw(const DrawList& list, const Camera& camera, glm::ivec2 size) {
    const RenderTarget target(size);
    target.Bind();
    renderer_->Render(list, camera, size);
    // The pixels are read while the target is still bound; only then does the default framebuffer
    // come back.
    ImageRgba image = ReadFramebuffer(size);
    RenderTarget::BindDefault();
    return image;
}

Camera GlTest::DefaultCamera() { return Camera::LookAt({0.f, 6.f, -8.f}, {0.f, 0.f, 0.f}, 50.f); }

void GlTest::Keep(const ImageRgba& image, const std::string& name) {
    const char* folder = std::getenv("KESTROVA_RENDER_TEST_OUT");
    if (!folder) return;
    std::string error;
    WritePng(std::string(folder) + "/" + name + ".png", image, error);
}

} // namespace render::testing
