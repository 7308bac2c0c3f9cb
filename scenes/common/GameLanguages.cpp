/*
 * Ties each language number to its file stem, text file and flag picture, and sets up the string
 * tables' manager. The position in stems() is the number, and files() keeps the same positions, so
 * the two lists can be indexed alike.
 */
#include "scenes/common/GameLanguages.h"

#include "contracts/SavedGame.h"
#include "kit/DataFiles.h"
#include "language/LanguageFile.h"
#include "language/Language_Changer_Manager.h"

namespace game_languages {

// The order is part of the saved data: inserting a stem in the middle would shift the later
// numbers and change what an existing choice means. Add new languages at the end.
const std::vector<std::string>& stems() {
    // Number 5 is Arabic: the string tables shape that number's texts for right-to-left display.
    static const std::vector<std::string> in_number_order{
        "", "english", "spanish", "french", "german", "arabic", "portuguese", "russian", "turkish"};
    return in_number_order;
}

std::vector<engine::TextFileRef> files() {
    const auto folder = kit::data_folder() / "languages";
    std::vector<engine::TextFileRef> list;
    for (const std::string& stem : stems()) {
        const std::string file = stem + ".xml";
        // Number 0 gets a null entry instead of being skipped; otherwise English would slide from
        // 1 to 0 and every later file with it.
        list.push_back(stem.empty() ? nullptr
                                    : engine::TextFile::on_disk("languages/" + file, folder / file,
                                                                language::largest_language_file));
    }
    return list;
}

std::string flag_sprite(const std::string& stem) {
    return "flag_" + stem;
}

engine::SceneObject& manager(engine::Scene& scene) {
    engine::SceneObject& holder = scene.create_object("Language_Changer_Manager");
    auto& manager = holder.add<Language_Changer_Manager>();
    manager.languageFiles = files();
    // Passes the name of the saved setting, not its present value.
    manager.selected_language_key = saved::language_selected.key();
    return holder;
}

}  // namespace game_languages
