#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "language/Language_Changer_Manager.h"

// Language files held in memory, one per language number; "" leaves a slot without a file.
std::vector<engine::TextFileRef> language_files(const std::vector<std::string>& documents);

// A language file of the game's layout.
std::string language_document(int id, const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& texts);

// A world whose first scene holds a string-table manager with the given files. The manager
// loads when `start` builds the scene, with whatever "language_selected" holds then.
struct LanguageScene {
    explicit LanguageScene(std::vector<engine::TextFileRef> files);
    ~LanguageScene();

    // Builds the scene "menu" of the build list: the manager and whatever `extra` adds.
    void start();
    void select(int language);
    std::vector<std::string> error_lines();

    engine::World world;
    std::vector<engine::TextFileRef> files;
    std::function<void(engine::Scene&)> extra;
};
