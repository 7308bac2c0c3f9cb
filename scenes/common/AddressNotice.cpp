/*
 * Shows the result of the last request to open a page, then hides it again. Each frame the
 * component polls the address opener; an outcome picks the words, switches the line on and sets
 * the time at which it goes. add_address_notice builds the canvas, the line and the component in
 * the surviving scene.
 */
#include "scenes/common/AddressNotice.h"

#include "engine/app/AddressOpener.h"
#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "language/Language_Changer_Manager.h"

namespace {

// Over every canvas a scene builds, under the save's warning.
constexpr int notice_sort_order = 900;

const char* words_for(engine::AddressOutcome outcome) {
    switch (outcome) {
        case engine::AddressOutcome::opened:
            return AddressNotice::opened_words;
        case engine::AddressOutcome::no_browser:
            return AddressNotice::no_browser_words;
        case engine::AddressOutcome::refused:
            // Leaves the switch for the shared return below, which also answers for a value
            // outside the listed ones.
            break;
    }
    return AddressNotice::refused_words;
}

}  // namespace

ENGINE_DESCRIBE(AddressNotice) {
    t.field(ENGINE_NAMED(label)).field(ENGINE_NAMED(shown_for));
}

void AddressNotice::frame() {
    if (!label) return;
    // Unscaled time lets the line run out even while game time is slowed or stopped.
    const float now = world().clock().unscaled_time();
    if (const auto outcome = world().address_opener().take_outcome()) {
        label->text = translated_words(words_for(*outcome));
        label->object().set_active(true);
        // A new outcome restarts the wait: one taken at 10.0 with shown_for at 3.0 hides the line
        // on the first frame at or after 13.0.
        shown_until_ = now + shown_for;
    } else if (label->object().active_self() && now >= shown_until_) {
        label->object().set_active(false);
    }
}

void add_address_notice(engine::World& world) {
    engine::SceneObject& canvas = world.survivors().create_object("address_notice");
    canvas.add<engine::Canvas>().sort_order = notice_sort_order;
    canvas.add<engine::RectArea>().stretch();
    engine::SceneObject& line = canvas.add_child("address_notice_text");
    line.add<engine::RectArea>().place({0, -260}, {900, 44});
    auto& backing = line.add<engine::Text>();
    backing.font_size = 26;
    backing.color = {1.0f, 0.9f, 0.5f, 1.0f};
    // It tells; it never stands in the way of a touch.
    backing.touch_target = false;
    line.set_active(false);
    // The component sits on the canvas and not on the line it switches off, so its frame calls do
    // not stop with the line.
    canvas.add<AddressNotice>().label = &backing;
}
