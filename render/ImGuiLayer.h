#pragma once
// Dear ImGui set up for drawing the game's interface: a context sharing the FontAtlas,
// the SDL2 and OpenGL ES 3 backends, no settings file. The interface is drawn into the
// background draw list in screen pixels (origin top left, y down), not with ImGui widgets.
//
//   ui.BeginFrame(drawableSize);
//   DrawUi(ui.DrawList(), ...);
//   ui.EndFrame();                 // renders over the scene
#include <SDL.h>
#include <glm/vec2.hpp>

struct ImDrawList;
struct ImGuiContext;

namespace render {

class FontAtlas;

class ImGuiLayer {
public:
    // Needs the window's GLES 3.0 context current. Throws std::runtime_error when a backend
    // cannot start.
    ImGuiLayer(SDL_Window* window, SDL_GLContext context, FontAtlas& fonts);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void BeginFrame(glm::ivec2 drawableSize);
    ImDrawList& DrawList() const;
    void EndFrame();

private:
    ImGuiContext* context_ = nullptr;
    FontAtlas& fonts_;
};

} // namespace render
