/*
 * Wraps an offscreen framebuffer and moves its pixels to memory and on to a PNG file. Bind a
 * target, draw, call ReadFramebuffer while it is still bound, then BindDefault. ReadFramebuffer
 * knows nothing of the target, so the caller passes the matching size.
 */
#include "render/RenderTarget.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <stb_image_write.h>

namespace render {

RenderTarget::RenderTarget(glm::ivec2 size) : size_(size) {
    framebuffer_ = MakeFramebuffer();
    color_ = MakeRenderbuffer();
    depth_ = MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, color_.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Get());
    // The status belongs to the bound framebuffer, so it is read before unbinding. Unbinding comes
    // before the throw, so a failure also leaves the default framebuffer bound.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("offscreen framebuffer incomplete: " + std::to_string(status));
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get()); }

void RenderTarget::BindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

ImageRgba ReadFramebuffer(glm::ivec2 size) {
    ImageRgba image;
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(static_cast<std::size_t>(size.x * size.y * 4));
    // Rows of 4-byte pixels are multiples of 4, so this alignment adds no padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> swap(row);
    // Half the height is enough, as each step swaps two rows: with 5 rows, 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* a = &image.pixels[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &image.pixels[static_cast<std::size_t>(size.y - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

bool WritePng(const std::string& path, const ImageRgba& image, std::string& error) {
    // The last argument is the row stride in bytes; a zero result means failure, and `error` is
    // set only then.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace render
