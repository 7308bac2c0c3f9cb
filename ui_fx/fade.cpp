/*
 * Looks up the animation beside it at the start; without one, fade_in does nothing.
 */
#include "ui_fx/fade.h"

ENGINE_DESCRIBE(fade) {
    t.field(ENGINE_NAMED(anim)).field(ENGINE_NAMED(anim_name)).operation(ENGINE_NAMED(fade_in));
}

void fade::started() {
    anim = sibling<engine::Animation>();
}

void fade::fade_in() {
    if (anim) anim->cross_fade(anim_name);
}
