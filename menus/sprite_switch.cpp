#include "menus/sprite_switch.h"

#include "engine/core/World.h"

ENGINE_DESCRIBE(sprite_switch) {
    t.field("image_1", &sprite_switch::image_1)
        .field("image_2", &sprite_switch::image_2)
        .field("image_com", &sprite_switch::image_com)
        .field("setting_key", &sprite_switch::setting_key)
        .operation("sprite_swap", &sprite_switch::sprite_swap)
        .operation("sprite_swap2", &sprite_switch::sprite_swap2);
}

void sprite_switch::started() {
    image_com = sibling<engine::Image>();
    show_setting(setting_key);
}

void sprite_switch::sprite_swap() {
    show_setting("Music");
}

void sprite_switch::sprite_swap2() {
    show_setting("Sound");
}

void sprite_switch::show_setting(const std::string& key) {
    if (!image_com) return;
    const bool muted = world().prefs().get_string(key) == "yes";
    image_com->sprite = muted ? image_2 : image_1;
}
