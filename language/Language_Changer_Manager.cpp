/*
 * Holds the texts of one language at a time and answers lookups by key. The first manager created
 * becomes the shared instance and loads the file whose slot matches the number in the preferences;
 * language_has_been_changed() must run after that number changes, to load the other file. Lookups
 * go through GetText() or GetFilledText(), and other components reach them through
 * translated_words(), which also works when there is no manager.
 */
#include "language/Language_Changer_Manager.h"

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "language/ArabicShaping.h"
#include "language/LanguageFile.h"

bool Language_Changer_Manager::objCreated = false;
engine::Ref<Language_Changer_Manager> Language_Changer_Manager::instance;

ENGINE_DESCRIBE(Language_Changer_Manager) {
    t.field(ENGINE_NAMED(languageFiles))
        .static_field(ENGINE_NAMED(objCreated))
        .static_field(ENGINE_NAMED(instance))
        .field(ENGINE_NAMED(Current_Language_Number))
        .operation(ENGINE_NAMED(language_has_been_changed))
        .operation(ENGINE_NAMED(GetText))
        .run_reset(&Language_Changer_Manager::reset_run);
}

// Both statics belong to the class and outlast any one component, so they are cleared together for
// the next created() to take the place of first manager.
void Language_Changer_Manager::reset_run() {
    objCreated = false;
    instance = nullptr;
}

// A second manager, such as one from a scene loaded again, destroys its own object before it
// touches the shared state. Its destroyed() then finds that it is not the instance and leaves the
// first manager in place.
void Language_Changer_Manager::created() {
    if (objCreated && instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keep_across_loads();
    objCreated = true;
    language_has_been_changed();
}

void Language_Changer_Manager::destroyed() {
    // A run that closes its world and opens another (the console's reset) gets a new manager.
    if (instance.get() == this) reset_run();
}

void Language_Changer_Manager::language_has_been_changed() {
    Current_Language_Number = world().prefs().get_int(selected_language_key);
    // Emptied before the number is checked, so a number outside the list or an empty slot leaves
    // no texts of the previous language behind.
    lang_dictionary.clear();
    key_text_dictionary.clear();
    const int number = Current_Language_Number;
    if (number < 0 || number >= static_cast<int>(languageFiles.size())) return;
    if (const engine::TextFileRef& file = languageFiles[static_cast<std::size_t>(number)]) {
        load_file(number, *file);
    }
}

void Language_Changer_Manager::load_file(int number, const engine::TextFile& file) {
    engine::Log& log = world().log();
    language::LanguageTable table = language::read_language_file(file);
    // Faults are logged even when the table is usable: one bad text does not keep the others from
    // loading.
    for (const std::string& fault : table.faults) log.error(language::fault_line(file, fault));
    if (!table.id) return;
    if (*table.id != number) {
        log.error(language::fault_line(file, "has the ID " + std::to_string(*table.id) +
                                                 " but is language " + std::to_string(number) +
                                                 "; none of its texts is found"));
    }
    // Stored under the file's own ID, not its slot. A file in slot 2 with ID 3 is entered under 3,
    // so with language 2 selected each lookup ends in missing_text().
    lang_dictionary[*table.id] = table.name;
    key_text_dictionary = std::move(table.texts);
}

namespace {

// Replaces each mark that has a value: "Press {jump}" with jump set to "Space" becomes "Press
// Space". Marks without a value stay as they are.
std::string fill_in(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot keep the loop running forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

}  // namespace

// Reads the selected number afresh on each call. If it has changed since the last load,
// lang_dictionary has no entry for it, and the answer is missing_text() rather than a word of the
// old language.
std::string Language_Changer_Manager::GetText(std::string key) {
    Current_Language_Number = world().prefs().get_int(selected_language_key);
    const auto text = key_text_dictionary.find(key);
    if (!lang_dictionary.contains(Current_Language_Number) || text == key_text_dictionary.end()) {
        return missing_text(key);
    }
    if (Current_Language_Number == arabic_language)
        return language::shape_right_to_left(text->second);
    return text->second;
}

std::string Language_Changer_Manager::GetFilledText(
    const std::string& key, const std::map<std::string, std::string>& values) {
    Current_Language_Number = world().prefs().get_int(selected_language_key);
    const auto text = key_text_dictionary.find(key);
    const bool known =
        lang_dictionary.contains(Current_Language_Number) && text != key_text_dictionary.end();
    // Missing texts are filled in too, since a key shown in place of its translation carries the
    // same marks. Only a found translation is shaped below.
    const std::string filled = fill_in(known ? text->second : missing_text(key), values);
    if (known && Current_Language_Number == arabic_language) {
        return language::shape_right_to_left(filled);
    }
    return filled;
}

std::string translated_words(const std::string& words) {
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    return manager ? manager->GetText(words) : words;
}

std::string translated_words(const std::string& words,
                             const std::map<std::string, std::string>& values) {
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    return manager ? manager->GetFilledText(words, values) : fill_in(words, values);
}

std::string Language_Changer_Manager::missing_text(const std::string& key) const {
    const engine::AppFacts& app = world().app();
    // Development builds show the gap; players see the key, which is the English text.
    if (app.development_build() || app.platform() == engine::Platform::editor) return "Undefined";
    return key;
}
