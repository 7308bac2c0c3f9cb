#pragma once

#include <regex>
#include <string>
#include <vector>

// The game's own folders, where the seams between components must be typed.
inline constexpr const char* game_folders[] = {"kit",     "services", "language", "contracts",
                                               "startup", "audio",    "ads",      "mission",
                                               "menus",   "ui_fx"};

// "menus/main_menu_1.cpp:12: ..." for every line of the game's sources in `folders` that matches,
// except in the files named in `except`.
std::vector<std::string> source_lines_matching(const std::regex& pattern,
                                               const std::vector<std::string>& except = {});
