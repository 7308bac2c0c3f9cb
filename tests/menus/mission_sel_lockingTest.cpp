/*
 * Checks which of three missions a panel shows as open for a given count of unlocked levels. Each
 * case builds a fresh scene, stores the count, gives the component one open and one lock object
 * per mission, and activates the panel last. After that exactly one object of each pair has to be
 * showing.
 */
#include "menus/mission_sel_locking.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

struct MissionCase {
    int levels_unlocked;
    std::vector<bool> open;
};

TEST(MissionLocks, MissionsOpenAsTheirFirstLevelUnlocks) {
    // The second mission opens at 195: 194 still leaves it locked. By 400 the third is open as
    // well.
    const MissionCase cases[] = {{1, {true, false, false}},
                                 {194, {true, false, false}},
                                 {195, {true, true, false}},
                                 {400, {true, true, true}}};
    for (const MissionCase& c : cases) {
        MenuScene menu;
        menu.world.prefs().set_int("levels_unlocked", c.levels_unlocked);
        auto& panel = menu.panel("missions", false);
        auto& locks = panel.add<mission_sel_locking>();
        for (int mission = 0; mission < 3; ++mission) {
            locks.mission_unlocked.emplace_back(
                &panel.add_child("open_" + std::to_string(mission)));
            locks.mission_locked.emplace_back(&panel.add_child("lock_" + std::to_string(mission)));
        }
        panel.set_active(true);
        for (std::size_t mission = 0; mission < 3; ++mission) {
            EXPECT_EQ(locks.mission_unlocked[mission]->active_self(), c.open[mission])
                << c.levels_unlocked << " unlocked, mission " << mission;
            EXPECT_EQ(locks.mission_locked[mission]->active_self(), !c.open[mission]);
        }
        // Three clicks are expected in each case, however many missions are open.
        EXPECT_EQ(menu.sounds->heard, std::vector<std::string>(3, "Click"));
    }
}

}  // namespace
