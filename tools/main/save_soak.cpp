// The save soak: tamberlo_save_soak --game PATH [--folder DIR] [--write-kills N]
// [--career-kills N] [--seed N]. Prints its figures; exits 1 when anything was lost.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/SaveSoak.h"

int main(int argc, char** argv) {
    SoakSettings settings;
    settings.folder = std::filesystem::temp_directory_path() / "tamberlo-save-soak";
    // The clock gives each run a different default seed; pass --seed to repeat a run with known
    // numbers.
    settings.seed = static_cast<std::uint64_t>(std::time(nullptr));
    // Options come as name and value pairs, so i steps by two over the names. With "--game G
    // --seed 7" argc is 5 and i takes 1 and 3; at 5 the loop ends.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--game") {
            settings.game = value;
        } else if (option == "--folder") {
            settings.folder = value;
        } else if (option == "--write-kills") {
            settings.write_kills = std::atoi(value);
        } else if (option == "--career-kills") {
            settings.career_kills = std::atoi(value);
        } else if (option == "--seed") {
            settings.seed = std::strtoull(value, nullptr, 10);
        } else {
            std::cerr << "save soak: unknown option " << option << "\n";
            return 2;
        }
    }
    // The game's path is the one setting this tool demands; the folder and seed have defaults
    // above.
    if (settings.game.empty()) {
        std::cerr << "usage: tamberlo_save_soak --game PATH [--folder DIR] [--write-kills N] "
                     "[--career-kills N] [--seed N]\n";
        return 2;
    }
    // The soak's own result becomes the exit status.
    return run_save_soak(settings, std::cout);
}
