/*
 * Sets the row of icons from the saved clip size at the start, then again for each count passed
 * in.
 */
#include "mission/clip_size_manager.h"

#include "startup/game_data.h"

ENGINE_DESCRIBE(clip_size_manager) {
    t.field(ENGINE_NAMED(bullets))
        .field(ENGINE_NAMED(fired_bullet_anim))
        .field(ENGINE_NAMED(last_time_bullets))
        .operation(ENGINE_NAMED(set_bullet_active));
}

void clip_size_manager::started() {
    const game_data* record = game_data::Instance();
    const int clip_size = record ? record->ist_clip_size : 0;
    // Called before last_time_bullets is stored, so its default of 0 keeps the effect off.
    set_bullet_active(clip_size);
    last_time_bullets = clip_size;
}

void clip_size_manager::set_bullet_active(int numbers) {
    if (numbers < last_time_bullets && fired_bullet_anim) fired_bullet_anim->set_active(true);
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        // A count of 3 lights icons 0 to 2.
        if (bullets[i]) bullets[i]->set_active(numbers >= static_cast<int>(i) + 1);
    }
}
