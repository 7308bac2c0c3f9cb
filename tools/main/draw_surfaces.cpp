// Paints the 3D surfaces made in code (grass, plaster, crates...) into the art folder, so the
// game reads them at start instead of painting them before its first frame.
// usage: tamberlo_draw_surfaces OUTPUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/PictureFiles.h"
#include "engine/render/ProceduralTextures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tamberlo_draw_surfaces OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (std::string_view name : engine::render::procedural_texture_names()) {
        std::string why;
        const auto file = out / ("surface_" + std::string(name) + ".png");
        if (!engine::render::write_png(file, engine::render::procedural_texture(name), why)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
            return 1;
        }
    }
    return 0;
}
