/*
 * Writes a control hint into the Text beside it, with touch or key wording chosen by platform.
 * Activation calls show(), which remembers whether a gamepad was in use; frame() compares that
 * with the present state and calls show() again on a change. For key wording, bound_names() turns
 * the live binding table into values for the marks, and translated_words() fills them in.
 */
#include "language/ControlsHint.h"

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "language/Language_Changer_Manager.h"

namespace {

bool has_keys(engine::Platform platform) {
    return platform != engine::Platform::android && platform != engine::Platform::ios;
}

// Reads forward, left, back, right: the true argument asks for an action's negative side, so left
// is move_right negated.
std::string walking_keys(const engine::BindingTable& table) {
    using engine::Action;
    return engine::shown_key(table.key_for(Action::move_forward)) + " " +
           engine::shown_key(table.key_for(Action::move_right, true)) + " " +
           engine::shown_key(table.key_for(Action::move_forward, true)) + " " +
           engine::shown_key(table.key_for(Action::move_right));
}

}  // namespace

ENGINE_DESCRIBE(ControlsHint) {
    t.field(ENGINE_NAMED(touch_words)).field(ENGINE_NAMED(key_words));
}

std::map<std::string, std::string> ControlsHint::bound_names() const {
    const engine::Input& input = world().input();
    const engine::BindingTable& table = input.bindings();
    std::map<std::string, std::string> names;
    for (engine::Action action : engine::all_actions) {
        const std::string source =
            input.pad_in_use() ? table.pad_source_for(action) : table.key_for(action);
        names[std::string(engine::action_name(action))] = engine::shown_key(source);
    }
    // On a gamepad the source of move_forward alone stands for all four directions.
    names["move"] = input.pad_in_use()
                        ? engine::shown_key(table.pad_source_for(engine::Action::move_forward))
                        : walking_keys(table);
    return names;
}

void ControlsHint::show() {
    auto* label = sibling<engine::Text>();
    if (!label) return;
    shown_for_pad_ = world().input().pad_in_use();
    label->text = has_keys(world().app().platform()) ? translated_words(key_words, bound_names())
                                                     : translated_words(touch_words);
}

void ControlsHint::frame() {
    if (world().input().pad_in_use() != shown_for_pad_) show();
}
