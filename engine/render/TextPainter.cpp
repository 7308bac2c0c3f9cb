/*
 * Renders texts with SDL_ttf into OpenGL textures and caches them by text, size, wrap width and
 * alignment. picture() marks an entry as used whenever it is asked for; end_frame() clears the
 * marks and deletes entries that had none, so a text goes at the second end_frame() after its last
 * request. The cache owns the textures, so callers must neither delete them nor hold on to them
 * past that point.
 */
#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/TextLines.h"

namespace engine::render {

TextPainter::TextPainter(const std::filesystem::path& font_file, std::string& why)
    : faces_(font_file) {
    // Opening one size is the trial that shows whether the font can be used.
    ok_ = faces_.face(16) != nullptr;
    if (!ok_) why = "cannot open the font " + font_file.string() + ": " + TTF_GetError();
}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : pictures_) glDeleteTextures(1, &entry.picture.texture);
}

namespace {

// A line that cannot be measured counts as zero wide.
int line_width(TTF_Font* face, std::string_view line) {
    int width = 0, height = 0;
    return TTF_SizeUTF8(face, std::string(line).c_str(), &width, &height) == 0 ? width : 0;
}

// The font's own wrapping breaks a line from its left end, which for a right-to-left text in
// display order would put its last words on top; such a text is broken here, from its right
// end, and handed over with room for its widest line.
std::pair<std::string, int> laid_out(TTF_Font* face, const std::string& text, int wrap_width) {
    if (wrap_width <= 0 || !reads_right_to_left(text)) return {text, std::max(wrap_width, 0)};
    std::string lines;
    int widest = wrap_width;
    const auto measure = [face](std::string_view line) { return line_width(face, line); };
    for (const std::string& line : break_lines(text, wrap_width, measure)) {
        if (!lines.empty()) lines += '\n';
        lines += line;
        // A line wider than the limit widens the room, so that SDL_ttf does not break it again: a
        // limit of 200 and a line of 230 give 230.
        widest = std::max(widest, measure(line));
    }
    return {lines, widest};
}

}  // namespace

TextPicture TextPainter::picture(const std::string& text, int pixel_size, int wrap_width,
                                 int alignment) {
    if (text.empty() || !ok_) return {};
    const Key key{text, pixel_size, wrap_width, alignment};
    auto found = pictures_.find(key);
    if (found != pictures_.end()) {
        found->second.used = true;
        return found->second.picture;
    }
    TTF_Font* face = faces_.face(pixel_size);
    // Failures are not cached, so the next request tries again.
    if (!face) return {};
    // The alignment stays set on the face, so it is set anew before each rendering.
    TTF_SetFontWrappedAlign(face, alignment < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignment > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    const auto [lines, room] = laid_out(face, text, wrap_width);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face, lines.c_str(), white, room);
    if (!rendered) return {};
    // On little-endian machines this format lies in memory as red, green, blue, alpha, the order
    // GL_RGBA reads bytes in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};

    // Rows from the bottom, as every other picture.
    const int width = rgba->w, height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // With a height of 3, rows 0, 1, 2 land at 2, 1, 0.
        std::copy(row, row + width * 4,
                  pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    TextPicture made;
    made.size = {width, height};
    glGenTextures(1, &made.texture);
    glBindTexture(GL_TEXTURE_2D, made.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Only level 0 exists, and the default filter would need the smaller levels too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pictures_[key] = {made, true};
    return made;
}

int TextPainter::width_of(const std::string& text, int pixel_size) {
    return faces_.width_of(text, pixel_size);
}

void TextPainter::end_frame() {
    for (auto entry = pictures_.begin(); entry != pictures_.end();) {
        if (entry->second.used) {
            entry->second.used = false;
            ++entry;
        } else {
            glDeleteTextures(1, &entry->second.picture.texture);
            // erase returns the next entry, so this branch does not advance.
            entry = pictures_.erase(entry);
        }
    }
}

}  // namespace engine::render
