#include "language/Langauge_Changer_UI_Text.h"

#include <algorithm>

#include "engine/ui/Widgets.h"
#include "language/Language_Changer_Manager.h"

ENGINE_DESCRIBE(Langauge_Changer_UI_Text) {
    t.field(ENGINE_NAMED(temp)).field(ENGINE_NAMED(save_orignal_word));
}

void Langauge_Changer_UI_Text::activated() {
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    auto* label = sibling<engine::Text>();
    if (!manager || !label) return;
    // The key is taken once, so a later activation translates the key, not a translation.
    if (!save_orignal_word) {
        temp = label->text;
        save_orignal_word = true;
    }
    label->text = manager->GetText(temp);
}

std::string Langauge_Changer_UI_Text::key() const {
    if (save_orignal_word) return temp;
    const auto* label = sibling<engine::Text>();
    return label ? label->text : std::string();
}

bool Langauge_Changer_UI_Text::worth_translating(std::string_view words) {
    // Any byte past ASCII belongs to a letter of some script.
    return std::any_of(words.begin(), words.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}
