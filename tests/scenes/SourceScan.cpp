/*
 * Searches the .h and .cpp files under the game's own folders and returns each matching line with
 * its path and line number. The search goes line by line, so a pattern cannot match across a line
 * break, and text in comments counts like code.
 */
#include "tests/scenes/SourceScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::vector<std::string> source_lines_matching(const std::regex& pattern,
                                               const std::vector<std::string>& except) {
    std::vector<std::string> found;
    for (const char* folder : game_folders) {
        const fs::path root = fs::path(TAMBERLO_SOURCE_DIR) / folder;
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            // Names in `except` must be written in this form, relative to the source root, such as
            // "menus/links.h".
            const std::string file = fs::relative(entry.path(), TAMBERLO_SOURCE_DIR).string();
            if (std::find(except.begin(), except.end(), file) != except.end()) continue;
            std::ifstream source(entry.path());
            std::string line;
            for (int number = 1; std::getline(source, line); ++number) {
                if (std::regex_search(line, pattern)) {
                    found.push_back(file + ":" + std::to_string(number) + ": " + line);
                }
            }
        }
    }
    return found;
}
