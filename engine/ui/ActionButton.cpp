/*
 * Each frame this refreshes the button's caption from the binding table, then turns a press of its
 * action into a click through the pointer router's `press`, the same click a tap ends in. An
 * action name the table does not know leaves the caption empty and the button deaf to keys.
 */
#include "engine/ui/ActionButton.h"

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectArea.h"

namespace engine {

ENGINE_DESCRIBE(ActionButton) {
    t.field(ENGINE_NAMED(action)).field(ENGINE_NAMED(key_caption));
}

namespace {

bool has_keys(Platform platform) {
    return platform != Platform::android && platform != Platform::ios;
}

}  // namespace

std::string ActionButton::shown_binding() const {
    const auto bound = action_from_name(action);
    World& game = world();
    if (!bound || !has_keys(game.app().platform())) return "";
    const BindingTable& table = game.input().bindings();
    const std::string source =
        game.input().pad_in_use() ? table.pad_source_for(*bound) : table.key_for(*bound);
    return source.empty() ? "" : shown_key(source);
}

void ActionButton::show_key() {
    if (!key_caption) return;
    const std::string shown = shown_binding();
    if (key_caption->text != shown) key_caption->text = shown;
}

// Asks the router what a tap at the centre of the button would reach, so a cover over one edge
// only does not count. Without a RectArea the answer is no.
bool ActionButton::uncovered() const {
    const auto* area = sibling<RectArea>();
    World& game = world();
    return area && widget_at(game, area->screen_rect().center()) == &object();
}

void ActionButton::frame() {
    show_key();
    const auto bound = action_from_name(action);
    if (!bound || !world().input().action_pressed(*bound)) return;
    const auto* button = sibling<Button>();
    if (!button || !button->interactable || !uncovered()) return;
    // The press is taken last, once the button is known to be usable, so a button that is disabled
    // or covered leaves it untaken.
    if (world().input().take_press(*bound)) press(object());
}

}  // namespace engine
