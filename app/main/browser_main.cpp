#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "app/browser/BrowserGame.h"
#include "kit/DataFiles.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"

namespace {

std::unique_ptr<app::BrowserGame> game;

void run_frame() {
    game->frame();
}

}  // namespace

// What the page asks the game about its screen (see web/page.js), answered until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tamberlo_widget_place(const char* name) {
    static std::string place;
    place = game ? game->widget_place(name) : "";
    return place.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tamberlo_widget_text(const char* name) {
    static std::string text;
    text = game ? game->widget_text(name) : "";
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tamberlo_scene_name() {
    return game ? game->scene_name().c_str() : "";
}

// The page passes its address's options as the command line (see web/page.js) and calls this
// once the save is loaded from the browser's storage. It returns at once: from then on the
// browser calls a frame at a time, and nothing ever waits on the page's only thread.
int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    const app::ParsedOptions parsed = app::parse_options(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "tamberlo: " << parsed.error << '\n';
        return 2;
    }
    if (!kit::data_folder_found()) {
        std::cerr << "tamberlo: the page's data did not load\n";
        return 1;
    }
    register_game_types();
    game = app::BrowserGame::start(parsed.options, std::cout, std::cerr, add_game_scenes);
    if (!game) return 1;
    emscripten_set_main_loop(run_frame, 0, false);
    return 0;
}
