/*
 * Opens one font file at whatever pixel sizes are asked for and measures text with it. Each opened
 * size is kept until destruction, and the measuring methods go through `face`, so they share those
 * fonts.
 */
#include "engine/render/FontFaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine::render {

FontFaces::FontFaces(std::filesystem::path font_file)
    : font_file_(std::move(font_file)), started_(TTF_Init() == 0) {}

FontFaces::~FontFaces() {
    // Fonts must be closed before the library shuts down.
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
    if (started_) TTF_Quit();
}

TTF_Font* FontFaces::face(int pixel_size) {
    if (!started_) return nullptr;
    // Clamped before the lookup, so sizes 2 and 4 share one font.
    pixel_size = std::clamp(pixel_size, 4, 400);
    auto found = faces_.find(pixel_size);
    if (found != faces_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(font_file_.c_str(), pixel_size);
    // A failed open isn't stored, so the next call tries again.
    if (opened) faces_[pixel_size] = opened;
    return opened;
}

int FontFaces::width_of(std::string_view text, int pixel_size) {
    TTF_Font* font = face(pixel_size);
    int width = 0, height = 0;
    // The copy supplies the ending null that a `string_view` may lack.
    if (!font || TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) return 0;
    return width;
}

int FontFaces::line_height(int pixel_size) {
    TTF_Font* font = face(pixel_size);
    return font ? TTF_FontLineSkip(font) : pixel_size;
}

FontMeasure FontFaces::measure() {
    // Both functions hold `this` and must not be called after this object is gone.
    return {[this](std::string_view text, int size) { return width_of(text, size); },
            [this](int size) { return line_height(size); }};
}

std::filesystem::path find_font(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        std::error_code error;
        // The first existing candidate wins, so their order is the preference.
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace engine::render
