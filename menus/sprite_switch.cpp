/*
 * Picks a button's picture by comparing a saved setting with the muted value. At start setting_key
 * names the setting; later the two messages show music or sound, whatever the key says.
 */
#include "menus/sprite_switch.h"

#include "contracts/SavedGame.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(sprite_switch) {
    t.field(ENGINE_NAMED(image_1))
        .field(ENGINE_NAMED(image_2))
        .field(ENGINE_NAMED(image_com))
        .field(ENGINE_NAMED(setting_key))
        .receives(mute_button::sprite_swap, &sprite_switch::sprite_swap)
        .receives(mute_button::sprite_swap2, &sprite_switch::sprite_swap2);
}

void sprite_switch::started() {
    image_com = sibling<engine::Image>();
    // The scene names the entry by its key.
    show_setting(saved::Composed<std::string>(setting_key));
}

void sprite_switch::sprite_swap() {
    show_setting(saved::Music);
}

void sprite_switch::sprite_swap2() {
    show_setting(saved::Sound);
}

template <class Setting>
void sprite_switch::show_setting(const Setting& setting) {
    if (!image_com) return;
    // Read from the save on each call, so a toggle must store its change before sending the
    // message.
    const bool muted = setting.get(world().prefs()) == saved::muted;
    image_com->sprite = muted ? image_2 : image_1;
}
