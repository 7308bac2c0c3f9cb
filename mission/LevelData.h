#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataFile.h"
#include "kit/Templates.h"
#include "mission/EnemyWaveSystem.h"

namespace engine {
class Log;
class World;
}  // namespace engine

// The per-level content of the missions, as data/levels.json holds it. Element 0 of every
// table serves no level, so level N is element N.
struct LevelTable {
    std::vector<LEVELS> levels;
    std::vector<float> min_distance;
    std::vector<float> max_distance;
    std::vector<int> single_wave_size;
    std::vector<float> time_limit_seconds;
    // 0 for a level that grants no gift weapon.
    std::vector<int> gift_weapon;
    // How tough and how dangerous the level's enemies are.
    std::vector<kit::SoldierTuning> enemies;

    int level_count() const { return static_cast<int>(levels.size()) - 1; }
};

// Two hundred levels take a few dozen kilobytes; a file past this is refused unread.
constexpr std::uintmax_t largest_level_file = 4 * engine::megabytes;

// Reads the level file; a missing, too large or malformed file gives an error line and the small
// built-in table instead, so a mission can always be played.
LevelTable load_level_table(const std::string& path, engine::Log& log);
// Parses the file's text; throws std::invalid_argument with the reason when it is malformed.
LevelTable parse_level_table(const std::string& text);
LevelTable builtin_level_table();
// The file shipped with the game.
std::string default_level_file();
// The shipped file's levels as this world first read them: every mission shares them instead of
// reading the file again.
const LevelTable& level_table(engine::World& world);

// A level's vehicles, as tough and as dangerous as its soldiers make them: a humvee or a
// helicopter takes the fire that kills three soldiers, and its gun hits as hard as a soldier's
// shot, with the soldiers' aim.
kit::VehicleTuning vehicle_tuning(const kit::SoldierTuning& soldiers);

// Fills the wave system's tables from the level table.
void apply_level_table(const LevelTable& table, EnemyWaveSystem& waves);
// The enemies of a level; the kit's plain soldier for a level the table does not hold.
kit::SoldierTuning enemies_of_level(const LevelTable& table, int level);
