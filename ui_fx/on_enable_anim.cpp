/*
 * Each activation cross-fades to the clip and starts a sequence that waits out the clip's length
 * before hiding the object.
 */
#include "ui_fx/on_enable_anim.h"

ENGINE_DESCRIBE(on_enable_anim) {
    t.field(ENGINE_NAMED(anim)).field(ENGINE_NAMED(anim_name));
}

void on_enable_anim::created() {
    // Looked up at creation because activated already needs it.
    anim = sibling<engine::Animation>();
}

void on_enable_anim::activated() {
    if (!anim) return;
    anim->cross_fade(anim_name);
    start_sequence(hide_after(anim->clip_length(anim_name)));
}

engine::Sequence on_enable_anim::hide_after(float seconds) {
    co_await engine::wait_seconds(seconds);
    object().set_active(false);
}
