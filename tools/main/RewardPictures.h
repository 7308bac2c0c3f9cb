#pragma once

#include <filesystem>

// The pictures of what the player earns and buys: the medal of a won mission, the store's items
// (med kit, air strike, armour), a side view of every weapon, the gift crate and the lock of a
// closed level.
void draw_reward_pictures(const std::filesystem::path& out);
