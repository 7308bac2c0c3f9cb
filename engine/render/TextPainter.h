#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/FontFaces.h"

namespace engine::render {

// A line or block of text made into a picture, white on clear, to be tinted when drawn.
struct TextPicture {
    GLuint texture = 0;
    // In drawable pixels.
    glm::ivec2 size{0};
};

// Glyphs from one TrueType font (one that covers Latin, Cyrillic and Arabic), in every pixel
// size asked for. Texts are made into pictures once and kept while they are in use.
class TextPainter {
public:
    // `ok()` is false, and `why` says so, when the font cannot be opened.
    TextPainter(const std::filesystem::path& font_file, std::string& why);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    bool ok() const { return ok_; }

    // The text in the pixel size, broken into lines no wider than `wrap_width` pixels (0: one
    // line), each line aligned as asked (-1 left, 0 centre, 1 right). Empty for empty text.
    TextPicture picture(const std::string& text, int pixel_size, int wrap_width, int alignment);

    // The width in pixels of the text on one line.
    int width_of(const std::string& text, int pixel_size);
    // How labels are measured to lay them into their boxes.
    FontMeasure measure() { return faces_.measure(); }

    // Drops pictures not asked for since the last call; called once a frame.
    void end_frame();

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        TextPicture picture;
        bool used = true;
    };
    FontFaces faces_;
    bool ok_ = false;
    std::map<Key, Entry> pictures_;
};

}  // namespace engine::render
