/*
 * Checks how far the single-page level selection is unlocked, first through the rule that turns
 * the stored count into a limit for a mission, then on real buttons. The page reads the count when
 * its panel is activated and opens the slots up to the limit, with the newest level pulsing.
 * Closing and reopening the panel is what picks up a changed count.
 */
#include "menus/level_selection_locking.h"

#include <numeric>

#include <gtest/gtest.h>

#include "LevelButtons.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/LevelUnlockRule.h"
#include "menus/main_menu_1.h"

namespace {

// A last level of zero or less gives an empty list. The clamp is needed because a negative number
// turned into a size would become huge.
std::vector<int> one_to(int last) {
    std::vector<int> levels(static_cast<std::size_t>(std::max(0, last)));
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

struct LimitCase {
    int levels_unlocked;
    int mission;
    int unlocked_limit;
};

// Mission 0 passes the stored count through unchanged, even above 195 or below zero, so callers
// have to bound it themselves. The mission 1 cases fit a limit counted from level 195 on: 200
// gives 5, and 10 gives 0 instead of a negative number.
TEST(UnlockRule, PlayableLimitOfTheShownMission) {
    const LimitCase cases[] = {
        {1, 0, 1},  {194, 0, 194}, {195, 0, 195}, {196, 0, 196},
        {10, 1, 0}, {200, 1, 5},   {-3, 0, -3},
    };
    for (const LimitCase& c : cases) {
        EXPECT_EQ(unlocked_limit_for(c.levels_unlocked, c.mission), c.unlocked_limit)
            << c.levels_unlocked << " unlocked, mission " << c.mission;
    }
}

// A single page of all 195 levels, filled when the panel opens.
struct SinglePage {
    // The lists are handed over while the panel is inactive, because activating it fills the page
    // at once. Fewer slots than levels can be asked for to get a short page.
    explicit SinglePage(int levels_unlocked, int slots = 195) {
        world.prefs().set_int("levels_unlocked", levels_unlocked);
        auto& panel = world.create_scene("main_menu").create_object("level_selection_panel");
        panel.set_active(false);
        buttons = std::make_unique<LevelButtons>(panel, slots);
        builder = &panel.add<level_selection_locking>();
        builder->unlocked_levels = buttons->unlocked;
        builder->locked_levels = buttons->locked_overlays;
        panel.set_active(true);
    }

    engine::World world;
    std::unique_ptr<LevelButtons> buttons;
    level_selection_locking* builder = nullptr;
};

struct PageCase {
    int levels_unlocked;
    int last_playable;
    std::vector<int> pulsing;
};

class SinglePageUnlock : public testing::TestWithParam<PageCase> {};

TEST_P(SinglePageUnlock, PlayableUpToTheLimitAndOnlyTheNewestPulses) {
    const PageCase& c = GetParam();
    // The mission is a static that other tests could have changed, so it is set before the page is
    // built.
    main_menu_1::mission_no = 0;
    SinglePage page(c.levels_unlocked);
    EXPECT_EQ(page.buttons->playable_slots(), one_to(c.last_playable));
    EXPECT_EQ(page.buttons->pulsing_slots(), c.pulsing);
    for (int slot = 1; slot <= 195; ++slot) {
        EXPECT_EQ(page.buttons->locked(slot), slot > c.last_playable) << "slot " << slot;
    }
    EXPECT_EQ(page.buttons->level(c.last_playable), c.last_playable);
    EXPECT_EQ(page.buttons->label(c.last_playable), std::to_string(c.last_playable));
}

// With 196 unlocked, all 195 buttons are open but none pulses, because the newest level, 196, has
// no button here.
INSTANTIATE_TEST_SUITE_P(Progress, SinglePageUnlock,
                         testing::Values(PageCase{1, 1, {1}}, PageCase{194, 194, {194}},
                                         PageCase{195, 195, {195}}, PageCase{196, 195, {}}));

// 30 levels are unlocked but there are ten buttons. Filling has to stop at the last button without
// logging anything, and nothing pulses because level 30 is not on the page.
TEST(SinglePageLevels, AShortPageEndsWithItsLastButton) {
    SinglePage page(30, 10);
    EXPECT_EQ(page.buttons->playable_slots(), one_to(10));
    EXPECT_TRUE(page.buttons->pulsing_slots().empty());
    EXPECT_TRUE(page.world.log().lines().empty());
}

TEST(SinglePageLevels, RebuildsFromTheSaveEachTimeThePanelOpens) {
    SinglePage page(3, 20);
    page.world.prefs().set_int("levels_unlocked", 4);
    auto& panel = page.builder->object();
    panel.set_active(false);
    panel.set_active(true);
    EXPECT_EQ(page.buttons->playable_slots(), one_to(4));
    EXPECT_EQ(page.buttons->pulsing_slots(), std::vector<int>{4});
}

}  // namespace
