#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace engine {
class World;
}

// A line across the foot of every scene, for a few seconds after a button asked for a page (a
// store page, more games, privacy): it says the page opened in the browser, that no browser
// could be started, or that the address is not one the game opens, so no press goes unanswered.
class AddressNotice : public engine::Component {
public:
    ENGINE_DESCRIBED(AddressNotice)

    static constexpr const char* opened_words = "The page opened in your browser";
    static constexpr const char* no_browser_words = "No browser could be started";
    static constexpr const char* refused_words = "That page cannot be opened";

    engine::Ref<engine::Text> label;
    // Real seconds the line stays.
    float shown_for = 3.0f;

    void frame() override;

private:
    float shown_until_ = 0.0f;
};

// Puts the notice, as "address_notice" with its line "address_notice_text", in the scene that
// survives scene loads.
void add_address_notice(engine::World& world);
