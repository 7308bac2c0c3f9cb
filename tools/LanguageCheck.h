#pragma once

#include <string>
#include <vector>

#include "engine/core/TextFile.h"

// A translated label's key and where it stands ("main_menu:canvas/main_menu_panel/title").
struct LabelKey {
    std::string key;
    std::string where;
};

// Builds every scene of the game, each in a world of its own, and answers the key of every
// translated label in it, hidden panels included, and the words components write themselves.
std::vector<LabelKey> game_label_keys();

// Checks that every file reads without a fault, carries the ID of its position and translates
// every key. Answers one line per problem; slots without a file are skipped.
std::vector<std::string> check_language_files(const std::vector<engine::TextFileRef>& files,
                                              const std::vector<LabelKey>& keys);
