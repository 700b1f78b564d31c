#pragma once
// The GL context of the drawing benchmarks: a hidden 1280 x 720 window, the renderer and an
// offscreen target of the same size, made once for the whole run. Without a display the
// window is null and `error` says why.
#if defined(KESTROVA_WINDOWED)
#include <memory>
#include <string>

#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/SdlGlWindow.h"

inline constexpr glm::ivec2 kBenchFrame{1280, 720};

struct BenchGl {
    std::unique_ptr<render::SdlGlWindow> window;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<render::RenderTarget> target;
    std::string error;

    static BenchGl& Get() {
        static BenchGl setup = [] {
            BenchGl s;
            render::WindowSettings settings;
            settings.hidden = true;
            settings.width = kBenchFrame.x;
            settings.height = kBenchFrame.y;
            s.window = render::SdlGlWindow::Create(settings, s.error);
            if (s.window) {
                s.renderer = std::make_unique<render::Renderer>();
                s.target = std::make_unique<render::RenderTarget>(kBenchFrame);
            }
            return s;
        }();
        return setup;
    }
};
#endif
