#pragma once

// The coins one mission pays, before the first-completion bonus.
struct MissionTally {
    int soldiers_killed = 0;
    int head_shots = 0;
    int infantry_units_killed = 0;
    int helis_destroyed = 0;
};

// Each soldier pays the mission's draw of 20 to 24 coins.
inline constexpr int min_coins_per_soldier = 20;
inline constexpr int max_coins_per_soldier = 24;

inline constexpr int mission_award(const MissionTally& tally, int coins_per_soldier) {
    return 5 * tally.head_shots + 5 * tally.infantry_units_killed +
           coins_per_soldier * tally.soldiers_killed + 10 * tally.helis_destroyed;
}

// Paid while the level played is at least the highest level unlocked.
inline constexpr int first_completion_bonus(int level) {
    return 5 * level + 20;
}
