#include "mission/LevelAnalytics.h"

#include "ads/HouseAdLookup.h"
#include "engine/core/World.h"
#include "mission/GameManager.h"
#include "services/Analytics.h"

ENGINE_DESCRIBE(level_Start_analytics) {
    t.field("server_script", &level_Start_analytics::server_script);
}

ENGINE_DESCRIBE(level_complete_analytics) {
    t.field("server_script", &level_complete_analytics::server_script)
        .operation("push_level_complete_data", &level_complete_analytics::push_level_complete_data);
}

ENGINE_DESCRIBE(Level_Fail_Analytics) {
    t.field("server_script", &Level_Fail_Analytics::server_script);
}

namespace {

constexpr int last_reported_failure_level = 5;

void send(engine::World& world, const Get_Data_From_Server& server, const std::string& suffix,
          const char* parameter, int value) {
    world.service<services::Analytics>().send_custom_event(server.account_name_is + suffix,
                                                           parameter, value);
}

}  // namespace

// Each level's first start is reported once, in order: a replay, or a level started before
// the one the counter waits for, sends nothing.
void level_Start_analytics::started() {
    server_script = find_downloader(world());
    engine::PreferenceStore& prefs = world().prefs();
    int level = GameManager::level_no;
    const int expected = prefs.get_int("level_start_count");
    if (level <= 0) {
        level += 1;
        GameManager::level_no = level;
    }
    if (!server_script || level != expected) return;
    send(world(), *server_script, "_Level_Start", "level_number", expected);
    prefs.set_int("level_start_count", prefs.get_int("level_start_count") + 1);
}

void level_complete_analytics::started() {
    server_script = find_downloader(world());
    if (!server_script) return;
    const int level = GameManager::level_no;
    if (level >= world().prefs().get_int("levels_unlocked")) push_level_complete_data(level);
}

void level_complete_analytics::push_level_complete_data(int level) {
    if (!server_script) server_script = find_downloader(world());
    if (!server_script) return;
    send(world(), *server_script, "_Level_Complete", "level_number", level);
}

void Level_Fail_Analytics::started() {
    const int level = GameManager::level_no;
    if (level > last_reported_failure_level) return;
    server_script = find_downloader(world());
    if (!server_script) return;
    const std::string counter = "level_no_" + std::to_string(level) + "_fail_count";
    engine::PreferenceStore& prefs = world().prefs();
    const int failures = prefs.get_int(counter);
    send(world(), *server_script, "_Level_no_" + std::to_string(level), "_Fail_count_is", failures);
    prefs.set_int(counter, failures + 1);
}
