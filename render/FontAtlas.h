#pragma once
// The glyphs for world text and the UI, baked once into one Dear ImGui font atlas that the
// UI context shares. A TrueType font is loaded from the first path that exists; without one
// the built-in bitmap font serves.
#include <memory>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace render {

struct FontSettings {
    std::vector<std::string> fontFiles{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    float worldPixels = 48.f; // glyph size baked for world text (it is scaled in the world)
    float uiPixels = 22.f;    // UI text size at a display scale of 1
};

class FontAtlas {
public:
    explicit FontAtlas(const FontSettings& settings = {}, float displayScale = 1.f);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    ImFontAtlas& Atlas() const { return *atlas_; }
    ImFont* WorldFont() const { return worldFont_; }
    ImFont* UiFont() const { return uiFont_; }
    const std::string& LoadedFile() const { return loadedFile_; } // empty: the built-in font

private:
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* worldFont_ = nullptr;
    ImFont* uiFont_ = nullptr;
    std::string loadedFile_;
};

} // namespace render
