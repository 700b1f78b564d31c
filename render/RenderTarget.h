#pragma once
// An offscreen framebuffer (colour and depth) to draw into and read back: tests, tools.
#include <glm/vec2.hpp>

#include "render/GlObjects.h"
#include "render/ProceduralTextures.h"

namespace render {

class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    void Bind() const;
    static void BindDefault();
    glm::ivec2 Size() const { return size_; }

private:
    glm::ivec2 size_;
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
};

// The pixels of the bound framebuffer, rows from the top down.
ImageRgba ReadFramebuffer(glm::ivec2 size);

// Writes a PNG; false (with `error`) when the file cannot be written.
bool WritePng(const std::string& path, const ImageRgba& image, std::string& error);

} // namespace render
