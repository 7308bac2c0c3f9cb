#include "ui_fx/fade.h"

ENGINE_DESCRIBE(fade) {
    t.field("anim", &fade::anim)
        .field("anim_name", &fade::anim_name)
        .operation("fade_in", &fade::fade_in);
}

void fade::started() {
    anim = sibling<engine::Animation>();
}

void fade::fade_in() {
    if (anim) anim->cross_fade(anim_name);
}
