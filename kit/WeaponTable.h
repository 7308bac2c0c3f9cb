#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace kit {

// A weapon's numbers at given upgrade levels.
struct WeaponStats {
    float damage = 0.0f;
    int clip_size = 0;
    float zoom_min_fov = 0.0f;
    float zoom_max_fov = 0.0f;
    float fire_rate = 0.0f;
    float reload_time = 0.0f;
};

// The weapon data file (weapons.json): for every weapon number its fire rate, reload time and
// view, and its damage, clip size and closest zoom at each upgrade level from 1. Levels beyond
// the table use the nearest level. A missing or damaged file leaves the table empty and logs why.
class WeaponTable {
public:
    explicit WeaponTable(engine::World& world);
    // Reads a file; the text of what went wrong when it cannot be used.
    std::optional<std::string> load(const std::filesystem::path& file);

    std::optional<WeaponStats> stats(int weapon_number, int damage_level, int clip_level,
                                     int zoom_level) const;

private:
    struct Entry {
        float fire_rate = 0.0f;
        float reload_time = 0.0f;
        float max_fov = 0.0f;
        std::vector<float> damage;
        std::vector<int> clip_size;
        std::vector<float> zoom_fov;
    };
    std::optional<std::string> read(const std::filesystem::path& file);

    std::map<int, Entry> weapons_;
};

}  // namespace kit
