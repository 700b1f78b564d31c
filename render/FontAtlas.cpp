/*
 * Bakes a world and a UI size of the first font file that loads; only the UI size follows the
 * display scale.
 */
#include "render/FontAtlas.h"

#include <algorithm>
#include <filesystem>

#include <imgui.h>

namespace render {

FontAtlas::FontAtlas(const FontSettings& settings, float displayScale) : atlas_(std::make_unique<ImFontAtlas>()) {
    for (const std::string& file : settings.fontFiles) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        worldFont_ = atlas_->AddFontFromFileTTF(file.c_str(), settings.worldPixels);
        uiFont_ = atlas_->AddFontFromFileTTF(file.c_str(), settings.uiPixels * displayScale);
        if (worldFont_ && uiFont_) {
            loadedFile_ = file;
            break;
        }
        // Drops a half-loaded pair before the next file is tried; Clear frees the fonts, so the
        // pointers must go too.
        atlas_->Clear();
        worldFont_ = uiFont_ = nullptr;
    }
    if (!worldFont_) {
        ImFontConfig config;
        config.SizePixels = 13.f * std::max(1.f, displayScale);
        uiFont_ = atlas_->AddFontDefault(&config);
        worldFont_ = uiFont_;
    }
    atlas_->Build();
}

// Defined here because the header only forward-declares ImFontAtlas.
FontAtlas::~FontAtlas() = default;

} // namespace render
