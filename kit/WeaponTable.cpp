#include "kit/WeaponTable.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "kit/DataFiles.h"

namespace kit {
namespace {

using nlohmann::json;

// The value at an upgrade level counted from 1; levels outside the table take the nearest end.
template <class T>
T at_level(const std::vector<T>& by_level, int level) {
    const int last = static_cast<int>(by_level.size()) - 1;
    return by_level[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

template <class T>
std::vector<T> positive_list(const json& weapon, const char* key) {
    std::vector<T> values = weapon.at(key).get<std::vector<T>>();
    if (values.empty()) throw std::invalid_argument(std::string(key) + " is empty");
    for (T value : values) {
        if (!(value > 0))
            throw std::invalid_argument(std::string(key) + " holds " + json(value).dump());
    }
    return values;
}

float positive_number(const json& weapon, const char* key) {
    const float value = weapon.at(key).get<float>();
    if (!(value > 0)) throw std::invalid_argument(std::string(key) + " must be above 0");
    return value;
}

}  // namespace

WeaponTable::WeaponTable(engine::World& world) {
    const std::filesystem::path file = data_folder() / "weapons.json";
    if (auto problem = load(file)) {
        world.log().error("weapon data " + file.filename().string() + " unusable: " + *problem);
    }
}

std::optional<std::string> WeaponTable::load(const std::filesystem::path& file) {
    weapons_.clear();
    if (auto problem = read(file)) {
        weapons_.clear();
        return problem;
    }
    return std::nullopt;
}

std::optional<std::string> WeaponTable::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return "cannot be opened";
    try {
        const json data = json::parse(in);
        for (const json& weapon : data.at("weapons")) {
            Entry entry;
            entry.fire_rate = positive_number(weapon, "fire_rate");
            entry.reload_time = positive_number(weapon, "reload_time");
            entry.max_fov = positive_number(weapon, "max_fov");
            entry.damage = positive_list<float>(weapon, "damage");
            entry.clip_size = positive_list<int>(weapon, "clip_size");
            entry.zoom_fov = positive_list<float>(weapon, "zoom_fov");
            weapons_[weapon.at("number").get<int>()] = std::move(entry);
        }
    } catch (const std::exception& fault) {
        return fault.what();
    }
    return std::nullopt;
}

std::optional<WeaponStats> WeaponTable::stats(int weapon_number, int damage_level, int clip_level,
                                              int zoom_level) const {
    const auto found = weapons_.find(weapon_number);
    if (found == weapons_.end()) return std::nullopt;
    const Entry& entry = found->second;
    WeaponStats stats;
    stats.damage = at_level(entry.damage, damage_level);
    stats.clip_size = at_level(entry.clip_size, clip_level);
    stats.zoom_max_fov = entry.max_fov;
    stats.zoom_min_fov = std::min(at_level(entry.zoom_fov, zoom_level), entry.max_fov);
    stats.fire_rate = entry.fire_rate;
    stats.reload_time = entry.reload_time;
    return stats;
}

}  // namespace kit
