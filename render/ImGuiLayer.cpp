/*
 * Owns one Dear ImGui context and its two backends, and brackets each frame between BeginFrame and
 * EndFrame. Drawing through DrawList is valid only between those two calls.
 */
#include "render/ImGuiLayer.h"

#include <stdexcept>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "render/FontAtlas.h"

namespace render {

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_GLContext context, FontAtlas& fonts) : fonts_(fonts) {
    IMGUI_CHECKVERSION();
    // The context borrows the atlas, so the FontAtlas must outlive this layer.
    context_ = ImGui::CreateContext(&fonts.Atlas());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing to remember between runs
    io.LogFilename = nullptr;
    io.FontDefault = fonts.UiFont();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) {
        // The destructor does not run when a constructor throws, so each failure undoes by hand
        // what was started before it.
        ImGui::DestroyContext(context_);
        throw std::runtime_error("Dear ImGui SDL2 backend did not start");
    }
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context_);
        throw std::runtime_error("Dear ImGui OpenGL ES 3 backend did not start");
    }
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(context_);
    // Backends go first, in reverse order of their start, because their shutdown still uses the
    // context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::BeginFrame(glm::ivec2 drawableSize) {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The interface is laid out in drawable pixels, whatever the display's scale.
    ImGuiIO& io = ImGui::GetIO();
    // Set after the SDL backend's NewFrame, which writes its own window size and scale here, and
    // before ImGui::NewFrame, which reads them.
    io.DisplaySize = ImVec2(static_cast<float>(drawableSize.x), static_cast<float>(drawableSize.y));
    io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
    ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::DrawList() const { return *ImGui::GetBackgroundDrawList(); }

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace render
