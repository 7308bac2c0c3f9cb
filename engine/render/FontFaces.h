#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>

#include "engine/ui/TextFit.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// One TrueType font opened in every pixel size asked for. It needs no window, so a check of
// the screens measures labels exactly as the window draws them.
class FontFaces {
public:
    explicit FontFaces(std::filesystem::path font_file);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // Nullptr when the font cannot be opened in that size.
    TTF_Font* face(int pixel_size);
    int width_of(std::string_view text, int pixel_size);
    int line_height(int pixel_size);
    // The two above, for laying labels into their boxes.
    FontMeasure measure();

private:
    std::filesystem::path font_file_;
    bool started_ = false;
    std::map<int, TTF_Font*> faces_;
};

// The first font file of the list that exists; empty when none does.
std::filesystem::path find_font(std::initializer_list<const char*> candidates);

}  // namespace engine::render
