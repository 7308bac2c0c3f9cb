#include <iostream>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"

int main(int argc, char** argv) {
    register_game_types();
    const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    return app::run_program(arguments, {std::cin, std::cout, std::cerr}, TAMBERLO_VERSION,
                            add_game_scenes);
}
