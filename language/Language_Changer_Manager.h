#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/TextFile.h"

// The game's own string tables: loads the language file of the selected language and answers
// the translation of a text key. One lives for the whole run; it survives scene loads.
class Language_Changer_Manager : public engine::Component {
public:
    ENGINE_DESCRIBED(Language_Changer_Manager)

    // Position in the list is the language number; an empty slot holds no language.
    std::vector<engine::TextFileRef> languageFiles;
    static bool objCreated;
    static engine::Ref<Language_Changer_Manager> instance;
    int Current_Language_Number = 0;
    std::map<int, std::string> lang_dictionary;
    std::map<std::string, std::string> key_text_dictionary;
    // The save's entry of the chosen language, named by the scene that makes the manager.
    std::string selected_language_key;

    // The language whose texts are shaped for right-to-left display.
    static constexpr int arabic_language = 5;

    static Language_Changer_Manager* Instance() { return instance.get(); }
    static void reset_run();

    void created() override;
    void destroyed() override;

    void language_has_been_changed();
    std::string GetText(std::string key);
    // The key's translation with each "{name}" in it replaced by its value before the text is
    // shaped, so names of keys keep their place in a right-to-left sentence.
    std::string GetFilledText(const std::string& key,
                              const std::map<std::string, std::string>& values);

private:
    void load_file(int number, const engine::TextFile& file);
    std::string missing_text(const std::string& key) const;
};

// Words a component writes into a label itself, in the selected language; as they are before
// the string tables' manager exists.
std::string translated_words(const std::string& words);
std::string translated_words(const std::string& words,
                             const std::map<std::string, std::string>& values);
