/*
 * Notes the time whenever the player's hit points rise between frames and draws a full-screen tint
 * that fades from that moment.
 */
#include "mission/HealFlash.h"

#include <algorithm>

#include "engine/core/World.h"

ENGINE_DESCRIBE(HealFlash) {
    t.field(ENGINE_NAMED(player));
}

void HealFlash::started() {
    // Taking the starting health as the baseline keeps the first frame from reading it as a rise
    // from 0.
    if (player) last_hit_points_ = player->hit_points;
}

// Watched every frame, not only drawn ones, so a rise between two drawn frames still shows.
void HealFlash::frame() {
    if (!player) return;
    if (player->hit_points > last_hit_points_) healed_at_ = world().clock().unscaled_time();
    last_hit_points_ = player->hit_points;
}

void HealFlash::refresh() {
    shapes.clear();
    if (healed_at_ < 0.0f) return;
    const float since = world().clock().unscaled_time() - healed_at_;
    // With seconds at 0.6, a heal 0.3 s ago gives strength 0.5 and a first alpha of 0.175.
    const float strength = std::clamp(1.0f - since / seconds, 0.0f, 1.0f);
    if (strength <= 0.0f) return;
    const engine::ScreenRect screen{0, 0, engine::reference_width, engine::reference_height};
    shapes.push_back(engine::OverlayQuad{
        screen, {0.3f, 1.0f, 0.4f, 0.35f * strength}, {0.3f, 1.0f, 0.4f, 0.15f * strength}});
}
