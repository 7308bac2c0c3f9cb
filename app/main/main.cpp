/*
 * Starts the game in three steps: it checks that the game data can be found, registers the game's
 * types, then hands the arguments, standard streams, scene hook and window opener to the program.
 * Missing data ends the run with exit code 1 before anything is registered.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "app/WindowModule.h"
#include "kit/DataFiles.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"

namespace {

// A binary moved away from its data would play without levels or weapons; say where it looked.
bool report_missing_data() {
    if (kit::data_folder_found()) return false;
    std::cerr << "tamberlo: no game data found; looked in";
    for (const auto& folder : kit::data_folder_candidates()) std::cerr << ' ' << folder.string();
    std::cerr << "\ninstall the game with cmake --install, or set TAMBERLO_DATA_DIR to its data "
                 "folder\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's own name; with argc 0 the range is empty.
    const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    if (report_missing_data()) return 1;
    register_game_types();
    return app::run_program(arguments, {std::cin, std::cout, std::cerr}, TAMBERLO_VERSION,
                            add_game_scenes, app::window_module_opener());
}
