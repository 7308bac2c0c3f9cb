#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

// On a text label: the label is authored with its text key as its text, and shows that key's
// translation in the selected language each time it becomes active.
class Langauge_Changer_UI_Text : public engine::Component {
public:
    ENGINE_DESCRIBED(Langauge_Changer_UI_Text)

    std::string temp;
    bool save_orignal_word = false;

    void activated() override;

    // The key this label is translated from, whether or not it has been shown yet.
    std::string key() const;
    // Numbers, signs and empty labels read the same in every language.
    static bool worth_translating(std::string_view words);
};
