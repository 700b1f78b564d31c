/*
 * Opens an SDL2 window with an OpenGL ES 3.0 context and takes both down again in the destructor.
 * Create works in stages and returns null at the first that fails; the partly built object then
 * cleans up after itself.
 */
#include "render/SdlGlWindow.h"

namespace render {

std::unique_ptr<SdlGlWindow> SdlGlWindow::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Made only after the video subsystem has started, so the destructor's quit pairs with a
    // successful init. The constructor is private, which rules out make_unique.
    std::unique_ptr<SdlGlWindow> w(new SdlGlWindow());
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, flags);
    if (!w->window_) {
        // The message is copied before `w` is destroyed, as the SDL calls in its destructor could
        // replace it.
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    return w;
}

// The context goes before its window. Either may be null when Create gave up midway.
SdlGlWindow::~SdlGlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlGlWindow::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlGlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

float SdlGlWindow::PixelsPerScreenUnit() const {
    const glm::ivec2 window = WindowSize();
    // A drawable 2560 wide in a window 1280 wide gives 2. A width of 0 gives 1 instead of a
    // division by zero.
    return window.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(window.x) : 1.f;
}

// True after a request for -1 can also mean that plain sync was set. Other refused intervals are
// not retried.
bool SdlGlWindow::SetSwapInterval(int interval) {
    if (SDL_GL_SetSwapInterval(interval) == 0) return true;
    return interval == -1 && SDL_GL_SetSwapInterval(1) == 0; // no adaptive sync: plain sync
}

} // namespace render
