/*
 * Checks quoted includes against the folder order the build declares. read_layer_order() parses
 * the order's text, and includes_against_order() then goes through one source line by line, maps
 * the file and each quoted path to a library with library_of(), and reports the pairs the order
 * does not allow.
 */
#include "tests/scenes/IncludeOrder.h"

#include <regex>
#include <sstream>

std::string LayerOrder::library_of(const std::string& path) const {
    // An executable's entry point (a main/ folder) belongs to no library: it includes what its
    // own target links, and the compiler holds it to that.
    if (path.find("/main/") != std::string::npos) return "";
    std::string best;
    std::size_t best_length = 0;
    for (const auto& [library, folder] : folder_of) {
        // The size test keeps the index in range, and the slash test keeps "kitchen/Sink.h" out of
        // the folder "kit".
        const bool inside =
            path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
        // For engine/render/Mesh.h both engine (6 characters) and engine/render (13) match; the
        // longer wins, whatever order the map gives them in.
        if (inside && folder.size() > best_length) {
            best = library;
            best_length = folder.size();
        }
    }
    return best;
}

LayerOrder read_layer_order(std::istream& text) {
    LayerOrder order;
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream words(line);
        std::string folder, library, name;
        // Blank lines and lines whose second word does not end in a colon are skipped without an
        // error.
        if (!(words >> folder >> library) || library.back() != ':') continue;
        library.pop_back();
        order.folder_of[library] = folder;
        auto& allowed = order.may_include[library];
        while (words >> name) allowed.insert(name);
    }
    return order;
}

std::vector<std::string> includes_against_order(const LayerOrder& order, const std::string& path,
                                                std::istream& source) {
    static const std::regex quoted_include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::string own = order.library_of(path);
    const auto allowed = order.may_include.find(own);
    std::vector<std::string> crossing;
    // A file outside the libraries has the name "", which finds no entry, so nothing in it is
    // reported.
    if (allowed == order.may_include.end()) return crossing;
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(source, line); ++number) {
        if (!std::regex_search(line, match, quoted_include)) continue;
        const std::string reached = order.library_of(match[1].str());
        if (reached.empty() || allowed->second.contains(reached)) continue;
        crossing.push_back(path + ":" + std::to_string(number) + ": " + own + " includes " +
                           reached + ": " + line);
    }
    return crossing;
}
