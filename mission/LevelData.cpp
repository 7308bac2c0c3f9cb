/*
 * Turns the level file into a LevelTable of parallel vectors, in which one index serves the same
 * level everywhere. The text is parsed as JSON, each entry is checked field by field, and the
 * first fault throws std::invalid_argument naming the level. The loader catches that, logs it and
 * returns the built-in table, so one bad level discards the whole file. A world service keeps the
 * loaded table, and apply_level_table copies the wave system's share out of it.
 */
#include "mission/LevelData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "kit/DataNumbers.h"

namespace {

using nlohmann::json;

// Never returns, so code after a call to it can rely on the check having passed.
[[noreturn]] void reject(int level, const std::string& reason) {
    throw std::invalid_argument("level " + std::to_string(level) + ": " + reason);
}

// Checks before at(), so a missing key gives a message with the level and key instead of the JSON
// library's own exception type, which load_level_table does not catch.
const json& member(const json& entry, int level, const char* key) {
    if (!entry.contains(key)) reject(level, std::string("missing \"") + key + "\"");
    return entry.at(key);
}

// Distances in metres and times in seconds that a mission can use; enemy counts and weapon
// numbers that a mission can hold.
constexpr kit::RealRange distances{0.0, 10000.0};
constexpr kit::RealRange time_limits{0.0, 86400.0, true};
constexpr kit::WholeRange counts{0, 1000};
// More waves than any level plays is a mistake in the file.
constexpr std::size_t most_waves = 1000;

std::string entry_name(int level) {
    return "level " + std::to_string(level);
}

// A level's soldiers within what keeps a mission playable: one who dies of nothing, or who
// kills with one stray shot, is not.
constexpr kit::RealRange soldier_hit_points{1.0, 5000.0};
constexpr kit::RealRange soldier_damage{0.0, 100.0};
constexpr kit::RealRange soldier_spread_degrees{0.0, 45.0};

// The level's enemies, when the level says; else the kit's plain soldier.
kit::SoldierTuning parse_enemies(const json& entry, int level) {
    kit::SoldierTuning tuning;
    // Leaving "enemy" out is allowed, but an "enemy" object is read for all three of its values.
    if (!entry.contains("enemy")) return tuning;
    const json& enemy = entry.at("enemy");
    if (!enemy.is_object()) reject(level, "\"enemy\" must be an object");
    const std::string name = entry_name(level) + " enemy";
    tuning.hit_points = kit::checked_member(enemy, "hit_points", soldier_hit_points, name);
    tuning.damage_per_shot = kit::checked_member(enemy, "damage", soldier_damage, name);
    tuning.spread_degrees =
        kit::checked_member(enemy, "spread_degrees", soldier_spread_degrees, name);
    return tuning;
}

// A wave is the number of its soldiers, or an object that also names the vehicles it brings.
constexpr kit::WholeRange vehicle_counts{0, 20};

Waves parse_wave(const json& wave, int level) {
    const std::string name = entry_name(level);
    // The short form: 5 in the list is a wave of five soldiers, the same as an object with
    // "soldiers" 5 and no vehicles.
    if (!wave.is_object()) return {kit::checked_number(wave, counts, name, "waves")};
    const std::string wave_name = name + " wave";
    Waves parsed{kit::checked_member(wave, "soldiers", counts, wave_name)};
    // Each vehicle key is optional on its own; without it the count keeps the default of Waves.
    if (wave.contains("humvees"))
        parsed.humvees = kit::checked_member(wave, "humvees", vehicle_counts, wave_name);
    if (wave.contains("helis"))
        parsed.helis = kit::checked_member(wave, "helis", vehicle_counts, wave_name);
    return parsed;
}

LEVELS parse_waves(const json& entry, int level) {
    const json& waves = member(entry, level, "waves");
    if (!waves.is_array() || waves.empty() || waves.size() > most_waves) {
        reject(level, "\"waves\" must list 1 to " + std::to_string(most_waves) + " waves");
    }
    LEVELS parsed;
    // Waves are kept in file order, and one bad wave rejects the level.
    for (const json& wave : waves) parsed.NumOfWaves.push_back(parse_wave(wave, level));
    return parsed;
}

void parse_level(const json& entry, int level, LevelTable& table) {
    if (!entry.is_object()) reject(level, "each level must be an object");
    const std::string name = entry_name(level);
    const float min = kit::checked_member(entry, "MinDist", distances, name);
    const float max = kit::checked_member(entry, "MaxDist", distances, name);
    // A MaxDist of 0 is exempt from the order check: MinDist 8 with MaxDist 0 passes, MinDist 8
    // with MaxDist 5 is rejected.
    if (max != 0.0f && max < min) reject(level, "\"MaxDist\" is below \"MinDist\"");
    const float time_limit = kit::checked_member(entry, "time_limit", time_limits, name);
    // From here each vector must gain exactly one element per level, or later levels would shift
    // against each other. A check that throws between these pushes leaves the vectors uneven,
    // which does no harm because parse_level_table drops its local table with the exception.
    table.levels.push_back(parse_waves(entry, level));
    table.min_distance.push_back(min);
    table.max_distance.push_back(max);
    table.single_wave_size.push_back(kit::checked_member(entry, "single_wave", counts, name));
    table.time_limit_seconds.push_back(time_limit);
    table.gift_weapon.push_back(entry.contains("gift_weapon")
                                    ? kit::checked_member(entry, "gift_weapon", counts, name)
                                    : 0);
    table.enemies.push_back(parse_enemies(entry, level));
}

// Element 0 of every table stands for no level.
LevelTable empty_table() {
    LevelTable table;
    table.levels.push_back({});
    table.min_distance.push_back(0.0f);
    table.max_distance.push_back(0.0f);
    table.single_wave_size.push_back(0);
    table.time_limit_seconds.push_back(0.0f);
    table.gift_weapon.push_back(0);
    table.enemies.emplace_back();
    return table;
}

}  // namespace

LevelTable parse_level_table(const std::string& text) {
    const engine::JsonDocument parsed = engine::parse_json_document(text);
    if (!parsed.fault.empty()) throw std::invalid_argument(parsed.fault);
    const json& document = parsed.value;
    if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array()) {
        throw std::invalid_argument("expected an object with a \"levels\" array");
    }
    const json& levels = document["levels"];
    // Element 0 must be present but its content is not read. An array of six entries gives levels
    // 1 to 5, and an array of one is rejected.
    if (levels.size() < 2) throw std::invalid_argument("no levels after the unused element 0");
    LevelTable table = empty_table();
    for (std::size_t level = 1; level < levels.size(); ++level) {
        parse_level(levels[level], static_cast<int>(level), table);
    }
    return table;
}

LevelTable load_level_table(const std::string& path, engine::Log& log) {
    const engine::FileContents text = engine::read_data_file(path, largest_level_file);
    // No bytes means the file could not be opened or was refused by the reader, and the log line
    // tells the two apart.
    if (!text.bytes) {
        log.error("level data " + path + " " +
                  (text.could_not_open() ? "cannot be read" : text.problem) +
                  "; playing the built-in levels");
        return builtin_level_table();
    }
    // Only std::invalid_argument leads to the built-in levels; an exception of another type would
    // leave this function.
    try {
        return parse_level_table(*text.bytes);
    } catch (const std::invalid_argument& fault) {
        log.error("level data " + path + " is malformed (" + fault.what() +
                  "); playing the built-in levels");
        return builtin_level_table();
    }
}

// A handful of short levels, so a mission can be played even without the level file.
LevelTable builtin_level_table() {
    struct Builtin {
        std::vector<int> waves;
        float min;
        float max;
        float time_limit;
    };
    const Builtin builtin[] = {
        {{2}, 8.0f, 40.0f, 180.0f},        {{2, 3}, 8.0f, 40.0f, 180.0f},
        {{3, 3}, 10.0f, 45.0f, 200.0f},    {{3, 4, 2}, 10.0f, 45.0f, 220.0f},
        {{4, 4, 3}, 12.0f, 50.0f, 240.0f},
    };
    LevelTable table = empty_table();
    for (const Builtin& level : builtin) {
        LEVELS waves;
        for (int size : level.waves) waves.NumOfWaves.push_back({size});
        table.levels.push_back(waves);
        table.min_distance.push_back(level.min);
        table.max_distance.push_back(level.max);
        // The single-wave size is taken from the first wave, so waves of 3, 4 and 2 give 3.
        table.single_wave_size.push_back(level.waves.front());
        table.time_limit_seconds.push_back(level.time_limit);
        table.gift_weapon.push_back(0);
        table.enemies.emplace_back();
    }
    return table;
}

std::string default_level_file() {
    return (kit::data_folder() / "levels.json").string();
}

// With five levels the vector holds six elements, so 5 is the last valid index; 6 or -1 returns a
// default tuning. Level 0 reads element 0, which is also a default one.
kit::SoldierTuning enemies_of_level(const LevelTable& table, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= table.enemies.size()) return {};
    return table.enemies[static_cast<std::size_t>(level)];
}

// Only hit points are multiplied: soldiers of 100 hit points give vehicles of 300, with damage and
// spread unchanged.
kit::VehicleTuning vehicle_tuning(const kit::SoldierTuning& soldiers) {
    constexpr float soldiers_worth = 3.0f;
    return {soldiers.hit_points * soldiers_worth, soldiers.damage_per_shot,
            soldiers.spread_degrees};
}

namespace {
// The shipped file, read the first time a world asks for it.
struct LoadedLevels {
    explicit LoadedLevels(engine::World& world)
        : levels(load_level_table(default_level_file(), world.log())) {}
    LevelTable levels;
};
}  // namespace

// The reference points into the world's service, so it must not be used after that service is
// gone.
const LevelTable& level_table(engine::World& world) {
    return world.service<LoadedLevels>().levels;
}

// Copies four of the table's vectors, so later changes to the wave system leave the shared table
// alone. Time limits, gift weapons and enemies are not passed on here.
void apply_level_table(const LevelTable& table, EnemyWaveSystem& waves) {
    waves.MyLevels = table.levels;
    waves.MinDistEnemiesFromPlayer = table.min_distance;
    waves.MaxDistEnemiesFromPlayer = table.max_distance;
    waves.EnemiesInThisLevel = table.single_wave_size;
}
