// Lays out every screen of the game in every language at several window sizes, measuring the
// labels with the font the window draws with, and lists what overlaps or does not fit; CTest
// runs it, so a screen that a translation or a new button spoils fails the build's tests.
#include <iostream>
#include <map>
#include <utility>

#include "engine/render/FontFaces.h"
#include "tools/LayoutCheck.h"

int main(int argc, char** argv) {
    const std::filesystem::path font =
        argc > 1
            ? std::filesystem::path(argv[1])
            : engine::render::find_font({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    engine::render::FontFaces faces(font);
    if (font.empty() || !faces.face(16)) {
        std::cerr << "no font to measure with: install fonts-dejavu-core\n";
        return 2;
    }
    // The same words are measured at the same sizes over and over across the screens.
    std::map<std::pair<std::string, int>, int> widths;
    const engine::FontMeasure measure{
        [&](std::string_view text, int size) {
            const auto key = std::make_pair(std::string(text), size);
            auto found = widths.find(key);
            if (found == widths.end())
                found = widths.emplace(key, faces.width_of(text, size)).first;
            return found->second;
        },
        [&](int size) { return faces.line_height(size); }};
    const std::vector<std::string> problems = check_game_layout(measure);
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    std::cout << problems.size() << " layout problems in every scene, panel and language at "
              << checked_window_sizes.size() << " window sizes\n";
    return problems.empty() ? 0 : 1;
}
