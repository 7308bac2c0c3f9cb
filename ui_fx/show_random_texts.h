#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// Shows one of its texts, drawn anew at every scene start, on the text label of its object, in
// the player's language (the texts are written in English, as labels are): a loading screen's
// tip, say. Without texts the label keeps what it shows.
class show_random_texts : public engine::Component {
public:
    ENGINE_DESCRIBED(show_random_texts)

    std::vector<std::string> texts;
    engine::Ref<engine::Text> my_text;
    int random_number = 0;

    void started() override;
};
