/*
 * Reads the weapons' numbers from a JSON file and hands them out by weapon number and upgrade
 * levels. The constructor loads the file once; read() checks each entry in full before storing it,
 * and load() keeps either the whole file or nothing. A failure is logged and leaves the table
 * empty, so stats() returns nothing and callers must handle that.
 */
#include "kit/WeaponTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "kit/DataNumbers.h"
#include "kit/DataTable.h"

namespace kit {
namespace {

using nlohmann::json;

// The value at an upgrade level counted from 1; levels outside the table take the nearest end.
template <class T>
T at_level(const std::vector<T>& by_level, int level) {
    // Needs a list with at least one value, which level_list() guarantees. With three levels,
    // level 0 gives the first value and level 5 the third.
    const int last = static_cast<int>(by_level.size()) - 1;
    return by_level[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

// The limits of every number a weapon entry holds.
constexpr WholeRange weapon_numbers{1, 1000};
// Starts above zero, so the wait of 1 / fire_rate is at most 100 seconds.
constexpr RealRange fire_rates{0.01, 100.0};  // shots a second
constexpr RealRange reload_times{0.0, 60.0, true};
constexpr RealRange fields_of_view{0.0, 179.0, true};
constexpr RealRange damages{0.0, 1e6, true};
constexpr WholeRange clip_sizes{1, 10000};
// Upgrade levels run from 1 to a handful; a longer list is a mistake in the file.
constexpr std::size_t most_levels = 100;

// Returns a reference into the weapon's own JSON, which must outlive its use. The errors thrown
// here end up as the text read() returns.
const json& level_list(const json& weapon, const char* key, const std::string& entry) {
    if (!weapon.contains(key)) throw DataNumberError(entry + ": missing \"" + key + "\"");
    const json& list = weapon.at(key);
    if (!list.is_array() || list.empty() || list.size() > most_levels) {
        throw DataNumberError(entry + ": \"" + key + "\" must list 1 to " +
                              std::to_string(most_levels) + " levels");
    }
    return list;
}

template <class Range>
auto level_values(const json& weapon, const char* key, Range range, const std::string& entry) {
    // The call inside decltype is never run; it only tells the element type that this range's
    // check yields.
    std::vector<decltype(checked_number(weapon, range, entry, key))> values;
    for (const json& value : level_list(weapon, key, entry)) {
        values.push_back(checked_number(value, range, entry, key));
    }
    return values;
}

}  // namespace

WeaponTable::WeaponTable(engine::World& world) {
    const std::filesystem::path file = data_folder() / "weapons.json";
    if (auto problem = load(file)) {
        world.log().error("weapon data " + file.filename().string() + " unusable: " + *problem +
                          "; the weapons keep the numbers they were built with");
    }
}

std::optional<std::string> WeaponTable::load(const std::filesystem::path& file) {
    weapons_.clear();
    if (auto problem = read(file)) {
        // A fault in the third entry comes after two were stored; they go too, so no half-read
        // table is used.
        weapons_.clear();
        return problem;
    }
    return std::nullopt;
}

std::optional<std::string> WeaponTable::read(const std::filesystem::path& file) {
    const engine::FileContents contents = engine::read_data_file(file, largest_data_table);
    if (!contents.bytes) return contents.problem;
    const engine::JsonDocument data = engine::parse_json_document(*contents.bytes);
    if (!data.fault.empty()) return data.fault;
    try {
        // A missing key throws here, and the handler below turns it into the returned problem, as
        // it does for a number out of range.
        const json& weapons = data.value.at("weapons");
        if (!weapons.is_array()) return "\"weapons\" must be a list";
        for (std::size_t index = 0; index < weapons.size(); ++index) {
            const json& weapon = weapons[index];
            const std::string entry = "weapon entry " + std::to_string(index + 1);
            Entry parsed;
            const int number = checked_member(weapon, "number", weapon_numbers, entry);
            parsed.fire_rate = checked_member(weapon, "fire_rate", fire_rates, entry);
            parsed.reload_time = checked_member(weapon, "reload_time", reload_times, entry);
            parsed.max_fov = checked_member(weapon, "max_fov", fields_of_view, entry);
            parsed.damage = level_values(weapon, "damage", damages, entry);
            parsed.clip_size = level_values(weapon, "clip_size", clip_sizes, entry);
            parsed.zoom_fov = level_values(weapon, "zoom_fov", fields_of_view, entry);
            // Stored only once every value has passed; a later entry with the same number replaces
            // the earlier one.
            weapons_[number] = std::move(parsed);
        }
    } catch (const std::exception& fault) {
        return fault.what();
    }
    return std::nullopt;
}

// Each statistic has its own level, so damage may be at level 3 while the clip is at 1. An unknown
// weapon number gives nothing, but a level too high or low still gives a value.
std::optional<WeaponStats> WeaponTable::stats(int weapon_number, int damage_level, int clip_level,
                                              int zoom_level) const {
    const auto found = weapons_.find(weapon_number);
    if (found == weapons_.end()) return std::nullopt;
    const Entry& entry = found->second;
    WeaponStats stats;
    stats.damage = at_level(entry.damage, damage_level);
    stats.clip_size = at_level(entry.clip_size, clip_level);
    stats.zoom_max_fov = entry.max_fov;
    // The closest view is never wider than the unzoomed one: a zoom_fov of 70 with a max_fov of 60
    // gives 60, and zooming then changes nothing.
    stats.zoom_min_fov = std::min(at_level(entry.zoom_fov, zoom_level), entry.max_fov);
    stats.fire_rate = entry.fire_rate;
    stats.reload_time = entry.reload_time;
    return stats;
}

}  // namespace kit
