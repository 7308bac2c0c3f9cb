/*
 * Builds the worlds that the language tests run in. Language texts are turned into XML held in
 * memory, handed to a manager when the "menu" scene is built, and loaded from there. A test sets
 * its preference and `extra` before `start`, and later changes the language with `select`.
 */
#include "LanguageFixture.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/BuildList.h"

std::vector<engine::TextFileRef> language_files(const std::vector<std::string>& documents) {
    std::vector<engine::TextFileRef> files;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i].empty()) {
            // The empty slot must be kept, since a file's position is its language number: {"",
            // English, Spanish} leaves Spanish at 2, named "lang_2.xml".
            files.push_back(nullptr);
        } else {
            files.push_back(
                engine::TextFile::in_memory("lang_" + std::to_string(i) + ".xml", documents[i]));
        }
    }
    return files;
}

std::string language_document(int id, const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& texts) {
    // Names, keys and texts go in unescaped, so a caller must not pass quotes, "<" or "&" in them.
    std::string xml = "<Language ID=\"" + std::to_string(id) + "\" LANG=\"" + name + "\">\n";
    for (const auto& [key, text] : texts) {
        xml += "  <Text key=\"" + key + "\">" + text + "</Text>\n";
    }
    return xml + "</Language>\n";
}

LanguageScene::LanguageScene(std::vector<engine::TextFileRef> language_files)
    : files(std::move(language_files)) {
    engine::reset_run_statics();
    world.build_list().add("menu", [this](engine::Scene& scene) {
        auto& manager = scene.create_object("language_manager").add<Language_Changer_Manager>();
        // The files are given after `add`, so the manager cannot load within that call. `extra`
        // comes last, with the manager already in the scene.
        manager.languageFiles = files;
        manager.selected_language_key = "language_selected";
        if (extra) extra(scene);
    });
}

LanguageScene::~LanguageScene() {
    // Runs before the members are destroyed, so the statics are cleared while the world still
    // exists.
    engine::reset_run_statics();
}

void LanguageScene::start() {
    world.open_scene_now("menu");
}

void LanguageScene::select(int language) {
    // The preference is written first because the manager reads it when told of the change. With
    // no manager, only the preference changes.
    world.prefs().set_int("language_selected", language);
    if (Language_Changer_Manager* manager = Language_Changer_Manager::Instance()) {
        manager->language_has_been_changed();
    }
}

std::vector<std::string> LanguageScene::error_lines() {
    std::vector<std::string> errors;
    for (const auto& line : world.log().lines()) {
        if (line.level == engine::LogLevel::error) errors.push_back(line.text);
    }
    return errors;
}
