#pragma once

#include "engine/core/SceneObject.h"

class EnemyWaveSystem;

// The offers that pay for watching a rewarded video, the gift crates of the reward panels and
// the banner watchdog, placed on the screens that carry them. Each offer button hides itself
// when pressed; its reward panel opens when the video has been watched to the end.
namespace reward_offers {

// A coin gift on a not-enough-coins prompt; its reward panel opens over the canvas.
void coin_gift(engine::SceneObject& prompt, engine::SceneObject& canvas, int coins);
// A weapon unlock on the weapon shop's not-enough-coins prompt: the weapon becomes owned and
// selected.
void weapon_unlock(engine::SceneObject& prompt, engine::SceneObject& canvas, int weapon);
// The next level unlocked from level selection, which comes back with it when the reward panel
// is closed.
void level_unlock(engine::SceneObject& level_selection, engine::SceneObject& canvas);
// Doubling a won mission's coins, on the success panel.
void double_coins(engine::SceneObject& success_panel);
// The in-mission offer: the wave holds its fire while the video plays.
void in_mission_offer(engine::SceneObject& play_layer, EnemyWaveSystem& waves);
// The crate that opens on a gift panel a moment after the panel appears, showing the weapon it
// holds (its number in the weapon table).
void gift_crate(engine::SceneObject& gift_panel, int gift_weapon);
// The watchdog beside the place of the house banner.
void banner_watchdog(engine::SceneObject& canvas);

}  // namespace reward_offers
