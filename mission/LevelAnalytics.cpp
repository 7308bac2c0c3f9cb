/*
 * Sends a mission's start, completion and failure events, each from the started() of its own
 * component. All three find the downloader, take the level from GameManager and build the event
 * name from the downloader's account name plus a suffix. What keeps replays from being reported
 * differs: starts compare with a saved counter that they advance, completions compare with the
 * unlocked level, and failures are sent every time with a saved count.
 */
#include "mission/LevelAnalytics.h"

#include "ads/HouseAdLookup.h"
#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "mission/GameManager.h"
#include "services/Analytics.h"

ENGINE_DESCRIBE(level_Start_analytics) {
    t.field(ENGINE_NAMED(server_script));
}

ENGINE_DESCRIBE(level_complete_analytics) {
    t.field(ENGINE_NAMED(server_script)).operation(ENGINE_NAMED(push_level_complete_data));
}

ENGINE_DESCRIBE(Level_Fail_Analytics) {
    t.field(ENGINE_NAMED(server_script));
}

namespace {

void report_event(engine::World& world, const Get_Data_From_Server& server,
                  const std::string& suffix, const char* parameter, int value) {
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
    const int expected = saved::level_start_count.get(prefs);
    // A level number of 0 becomes 1 and is written back for the rest of the game, even when
    // nothing is reported below.
    if (level <= 0) {
        level += 1;
        GameManager::level_no = level;
    }
    // With the counter at 3, starting level 3 reports it and moves the counter to 4, while
    // starting level 2 or 5 leaves it at 3.
    if (!server_script || level != expected) return;
    report_event(world(), *server_script, "_Level_Start", "level_number", expected);
    saved::level_start_count.set(prefs, saved::level_start_count.get(prefs) + 1);
}

void level_complete_analytics::started() {
    server_script = find_downloader(world());
    if (!server_script) return;
    const int level = GameManager::level_no;
    // With 4 stored at this moment, completing level 4 reports and replaying level 3 does not.
    if (level >= saved::levels_unlocked.get(world().prefs())) push_level_complete_data(level);
}

void level_complete_analytics::push_level_complete_data(int level) {
    // This is also a described operation, so it may run before started() has found the downloader.
    // It does not check the unlocked level itself.
    if (!server_script) server_script = find_downloader(world());
    if (!server_script) return;
    report_event(world(), *server_script, "_Level_Complete", "level_number", level);
}

void Level_Fail_Analytics::started() {
    const int level = GameManager::level_no;
    if (level > saved::levels_with_fail_count) return;
    server_script = find_downloader(world());
    if (!server_script) return;
    const std::string counter = "level_no_" + std::to_string(level) + "_fail_count";
    engine::PreferenceStore& prefs = world().prefs();
    const int failures = prefs.get_int(counter);
    // The value sent is the count before this failure; the stored count is raised only afterwards.
    report_event(world(), *server_script, "_Level_no_" + std::to_string(level), "_Fail_count_is",
                 failures);
    prefs.set_int(counter, failures + 1);
}
