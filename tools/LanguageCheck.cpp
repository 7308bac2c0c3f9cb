/*
 * Collects the text keys the game's labels use and checks language files against them.
 * game_label_keys() starts with words held by components, then opens the scenes one after another
 * and reads the keys off their objects. check_language_files() takes those keys and gathers
 * complaints about the files, which makes the two halves usable apart. Language_Changer_Manager
 * keeps state beyond a single world, so it is reset around the scene builds.
 */
#include "tools/LanguageCheck.h"

#include <set>

#include "engine/core/World.h"
#include "engine/scenes/BuildList.h"
#include "language/ControlsHint.h"
#include "language/Langauge_Changer_UI_Text.h"
#include "language/LanguageFile.h"
#include "language/Language_Changer_Manager.h"
#include "menus/inventory.h"
#include "menus/store_selection.h"
#include "mission/LossReport.h"
#include "scenes/GameScenes.h"
#include "scenes/common/AddressNotice.h"
#include "startup/loading_text.h"
#include "ui_fx/show_random_texts.h"

namespace {

std::vector<LabelKey> scene_label_keys(const std::string& scene) {
    // Reset before the world exists, so that nothing kept from the previous scene reaches this
    // one.
    Language_Changer_Manager::reset_run();
    engine::World world;
    add_game_scenes(world.build_list());
    world.open_scene_now(scene);
    // The keys are copies, because the world and its objects end with this function.
    std::vector<LabelKey> keys;
    world.for_each_object(
        [&](engine::SceneObject& object) {
            if (const auto* label = object.get<Langauge_Changer_UI_Text>()) {
                keys.push_back({label->key(), scene + ":" + object.path()});
            }
            // A hint holds two wordings, and both need a translation whichever one is on display.
            if (const auto* hint = object.get<ControlsHint>()) {
                keys.push_back({hint->touch_words, scene + ":" + object.path()});
                keys.push_back({hint->key_words, scene + ":" + object.path()});
            }
            if (const auto* random = object.get<show_random_texts>()) {
                // The whole list is taken, not just the text showing now.
                for (const std::string& text : random->texts) {
                    keys.push_back({text, scene + ":" + object.path()});
                }
            }
        },
        engine::Search::include_inactive);
    return keys;
}

void check_file(std::size_t position, const engine::TextFile& file,
                const std::vector<LabelKey>& keys, std::vector<std::string>& problems) {
    const std::string named = file.name() + ": ";
    const language::LanguageTable table = language::read_language_file(file);
    for (const std::string& fault : table.faults) problems.push_back(named + fault);
    // A file without a usable ID offers no texts; its fault says all there is to say.
    if (!table.id) return;
    // A wrong ID is reported but does not end the check, so the translations are still looked up.
    if (*table.id != static_cast<int>(position)) {
        problems.push_back(named + "has the ID " + std::to_string(*table.id) +
                           " but stands at position " + std::to_string(position));
    }
    if (table.name.empty()) problems.push_back(named + "names no language (LANG)");
    std::set<std::string> reported;
    for (const LabelKey& label : keys) {
        // A key used by many labels is reported once per file, with the first place it was found.
        // Two labels with the key "Back" and no translation give one line, not two.
        if (!reported.insert(label.key).second) continue;
        const auto text = table.texts.find(label.key);
        if (text == table.texts.end()) {
            problems.push_back(named + "has no translation of \"" + label.key + "\" (" +
                               label.where + ")");
        } else if (text->second.empty()) {
            // An empty translation is told apart from a missing one, since the key is present and
            // only its text is blank.
            problems.push_back(named + "translates \"" + label.key + "\" as nothing (" +
                               label.where + ")");
        }
    }
}

}  // namespace

std::vector<LabelKey> game_label_keys() {
    // Words that components write into labels themselves.
    std::vector<LabelKey> keys{{loading_text::done_text, "loading_text"},
                               {inventory::upgraded_text, "inventory"},
                               {store_selection::equipped_text, "store_selection"},
                               {LossReport::killed_words, "LossReport"},
                               {LossReport::out_of_time_words, "LossReport"},
                               {AddressNotice::opened_words, "AddressNotice"},
                               {AddressNotice::no_browser_words, "AddressNotice"},
                               {AddressNotice::refused_words, "AddressNotice"}};
    engine::BuildList scenes;
    add_game_scenes(scenes);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        for (LabelKey& key : scene_label_keys(scenes.at(static_cast<int>(i))->name)) {
            keys.push_back(std::move(key));
        }
    }
    // Leaves no manager state from the last scene to whoever runs next.
    Language_Changer_Manager::reset_run();
    return keys;
}

std::vector<std::string> check_language_files(const std::vector<engine::TextFileRef>& files,
                                              const std::vector<LabelKey>& keys) {
    std::vector<std::string> problems;
    for (std::size_t position = 0; position < files.size(); ++position) {
        // An empty slot is skipped but still counts as a position: in a list of file, nothing,
        // file, the last one must carry the ID 2.
        if (files[position]) check_file(position, *files[position], keys, problems);
    }
    return problems;
}
