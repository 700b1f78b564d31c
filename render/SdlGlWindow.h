#pragma once
// An SDL2 window with an OpenGL ES 3.0 context made current. Also used hidden, for drawing
// offscreen in tests and tools. Creating it starts SDL's video subsystem.
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace render {

struct WindowSettings {
    std::string title = "Kestrova";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool highDpi = true;
};

class SdlGlWindow {
public:
    // Null with `error` set when SDL has no display or no GLES 3.0 context can be made.
    static std::unique_ptr<SdlGlWindow> Create(const WindowSettings& settings, std::string& error);
    ~SdlGlWindow();
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_GLContext Context() const { return context_; }

    glm::ivec2 WindowSize() const;   // in screen units
    glm::ivec2 DrawableSize() const; // in pixels (larger on high-DPI displays)
    float PixelsPerScreenUnit() const;

    // 0: no vertical sync, 1: sync to every refresh; -1 tries adaptive sync first.
    bool SetSwapInterval(int interval);
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    SdlGlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

} // namespace render
