/*
 * Checks a level selection that spreads its levels over 19 pages of ten slots and reuses the same
 * buttons for each page. Opening the panel picks the page of the highest unlocked level; the two
 * buttons and horizontal swipes then move one page at a time and wrap at both ends. Each turn
 * refills the slots, swaps or replays a sliding background and closes PanelToOpen. The scene needs
 * its button lists and backgrounds handed over before the panel is activated.
 */
#include "menus/level_next_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "LevelButtons.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/Widgets.h"
#include "menus/PageSlide.h"

namespace {

// Paged level selection with ten buttons a page and two backgrounds.
struct PagedSelection {
    // The unlocked count is stored first and the panel stays inactive until the last line, because
    // the opening page is worked out from the count and the lists at the moment of activation.
    explicit PagedSelection(int levels_unlocked) {
        world.prefs().set_int("levels_unlocked", levels_unlocked);
        auto& scene = world.create_scene("main_menu");
        scene.create_object("main_camera").add<engine::Camera>();
        auto& panel = scene.create_object("level_pages");
        panel.set_active(false);
        buttons = std::make_unique<LevelButtons>(panel, 10);
        pages = &panel.add<level_next_controller>();
        // Both lists are indexed by slot number starting at 1, so slot 5 is entry 5 of each.
        pages->unlocked_levels = buttons->unlocked;
        pages->locked_levels = buttons->locked_overlays;
        for (const char* name : {"background_0", "background_1"}) {
            auto& background = panel.add_child(name);
            background.add<PageSlide>();
            pages->panels.emplace_back(&background);
        }
        pages->PanelToOpen = &panel.add_child("PanelToOpen");
        panel.set_active(true);
    }

    bool background_shown(int index) const {
        return pages->panels[static_cast<std::size_t>(index)]->active_self();
    }
    std::string background_trigger(int index) const {
        return pages->panels[static_cast<std::size_t>(index)]->get<PageSlide>()->last_trigger();
    }
    // Gives the level numbers on the open slots only. Locked slots are left out because they can
    // still carry the level of an earlier page.
    std::vector<int> shown_levels() const {
        std::vector<int> levels;
        for (int slot : buttons->playable_slots()) levels.push_back(buttons->level(slot));
        return levels;
    }
    // Press and release go into separate frames, so the controller sees the start of the movement
    // before its end.
    void swipe(glm::vec2 from, glm::vec2 to) {
        world.input().queue_pointer({0, from, engine::PointerPhase::down});
        world.run_frame();
        world.input().queue_pointer({0, to, engine::PointerPhase::up});
        world.run_frame();
    }

    engine::World world;
    std::unique_ptr<LevelButtons> buttons;
    level_next_controller* pages = nullptr;
};

// With 23 unlocked, page 3 holds levels 21 to 30: slots 1 to 3 are open, slots 4 to 10 are locked,
// and only slot 3, the newest level, pulses. Opening counts as a turn forward, so the background
// gets the "next" trigger. PanelToOpen must end up closed.
TEST(LevelPages, OpensOnThePageOfTheHighestUnlockedLevel) {
    PagedSelection selection(23);
    EXPECT_EQ(selection.pages->TotalPanels, 19);
    EXPECT_EQ(selection.pages->count, 3);
    EXPECT_EQ(selection.shown_levels(), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(selection.buttons->pulsing_slots(), std::vector<int>{3});
    for (int slot = 4; slot <= 10; ++slot) EXPECT_TRUE(selection.buttons->locked(slot));
    EXPECT_EQ(selection.world.prefs().get_int("RandomPanels1"), 1);
    EXPECT_TRUE(selection.background_shown(0));
    EXPECT_FALSE(selection.background_shown(1));
    EXPECT_EQ(selection.background_trigger(0), "next");
    EXPECT_FALSE(selection.pages->PanelToOpen->active_self());
}

struct OpeningCase {
    int levels_unlocked;
    int page;
};

TEST(LevelPages, OpeningPageAtTheEdges) {
    // 10 a page: level 10 is the last of page 1, 11 the first of page 2; past the 19th page
    // the selection starts again from the first.
    const OpeningCase cases[] = {{1, 1}, {10, 1}, {11, 2}, {190, 19}, {191, 1}};
    for (const OpeningCase& c : cases) {
        PagedSelection selection(c.levels_unlocked);
        EXPECT_EQ(selection.pages->count, c.page) << c.levels_unlocked << " unlocked";
    }
}

TEST(LevelPages, PagesWrapAroundBothWays) {
    PagedSelection selection(1);
    // Page 1 steps back to page 19, whose levels 181 to 190 are all locked with one level
    // unlocked. Slot 1 still reports level 1 from the page before, since filling a page writes the
    // record of open slots only.
    selection.pages->pre_btn_click();
    EXPECT_EQ(selection.pages->count, 19);
    EXPECT_TRUE(selection.shown_levels().empty());
    EXPECT_EQ(selection.buttons->level(1), 1) << "locked slots keep their old record";
    EXPECT_TRUE(selection.world.log().contains("level page 19 background 0"));
    EXPECT_EQ(selection.background_trigger(0), "pre");

    // Stepping forward from page 19 returns to page 1, and the slide trigger follows the direction
    // of the turn, "pre" for back and "next" for forward.
    selection.pages->next_btn_click();
    EXPECT_EQ(selection.pages->count, 1);
    EXPECT_EQ(selection.shown_levels(), std::vector<int>{1});
    EXPECT_TRUE(selection.background_shown(1)) << "page 1 has a background of its own";
    EXPECT_EQ(selection.background_trigger(1), "next");
}

// The page says which levels it holds, and a locked slot shows its level's number.
TEST(LevelPages, ThePageNamesItsLevelsAndLockedSlotsTheirNumbers) {
    PagedSelection selection(23);
    auto& caption = selection.pages->object().add_child("page_levels").add<engine::Text>();
    selection.pages->page_levels = &caption;
    engine::SceneObject& locked_slot = *selection.pages->locked_levels[5];
    auto& number = locked_slot.add_child("label").add<engine::Text>();
    // The caption and the number label were added after the panel had opened, so the page is
    // filled once more to write them.
    selection.pages->level_reset();
    EXPECT_EQ(caption.text, "LEVELS 21-30");
    // Slot 5 on page 3 stands for level 2 * 10 + 5 = 25, and on page 4 for level 35. Two steps
    // back lead to page 2, where it is level 15; that is within the 23 unlocked, so its overlay
    // goes away.
    EXPECT_EQ(number.text, "25");
    selection.pages->next_btn_click();
    EXPECT_EQ(caption.text, "LEVELS 31-40");
    EXPECT_EQ(number.text, "35");
    selection.pages->pre_btn_click();
    selection.pages->pre_btn_click();
    EXPECT_EQ(caption.text, "LEVELS 11-20");
    EXPECT_FALSE(locked_slot.active_self()) << "level 15 is open";
}

// Level 40 is the last one of page 4, so the selection opens there and one turn leads to page 5.
TEST(LevelPages, TurningAPageHidesThePanelToOpen) {
    PagedSelection selection(40);
    selection.pages->PanelToOpen->set_active(true);
    selection.pages->next_btn_click();
    EXPECT_EQ(selection.pages->count, 5);
    EXPECT_FALSE(selection.pages->PanelToOpen->active_self());
}

// Every swipe starts at (500, 300) on page 3, and "to" is where the pointer is released. A null
// "logged" means that the log is not checked for that case.
struct SwipeCase {
    const char* name;
    glm::vec2 to;
    int page_after;  // from page 3
    const char* logged;
};

class LevelPageSwipes : public testing::TestWithParam<SwipeCase> {};

TEST_P(LevelPageSwipes, OnlyMostlyHorizontalSwipesTurnThePage) {
    const SwipeCase& c = GetParam();
    PagedSelection selection(23);
    selection.swipe({500, 300}, c.to);
    EXPECT_EQ(selection.pages->count, c.page_after);
    if (c.logged) {
        EXPECT_TRUE(selection.world.log().contains(c.logged));
    }
}

// The limit is an angle of thirty degrees from the horizontal. Moving 180 across and 100 up is
// about 29.1 degrees and turns the page; 170 across and 100 up is about 30.5 degrees and does not.
// A movement to the right leads to the earlier page and is logged as "left swipe", so the logged
// side names the page direction and not the way the finger went.
INSTANTIATE_TEST_SUITE_P(
    Movements, LevelPageSwipes,
    testing::Values(SwipeCase{"to_the_right", {800, 350}, 2, "left swipe"},
                    SwipeCase{"to_the_left", {200, 250}, 4, "right swipe"},
                    SwipeCase{"mostly_up", {550, 700}, 3, nullptr},
                    SwipeCase{"just_under_thirty_degrees", {680, 400}, 2, "left swipe"},
                    SwipeCase{"just_over_thirty_degrees", {670, 400}, 3, nullptr},
                    SwipeCase{"a_tap", {500, 300}, 3, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LevelPages, WithoutButtonsThePanelSaysSoAndStaysStill) {
    engine::World world;
    auto& panel = world.create_scene("main_menu").create_object("level_pages");
    auto& pages = panel.add<level_next_controller>();
    // Switching the panel off and on opens it with the button lists still empty. The controller
    // has to report that once it opens, and both page buttons must then leave the count at 1.
    panel.set_active(false);
    panel.set_active(true);
    pages.next_btn_click();
    pages.pre_btn_click();
    EXPECT_TRUE(world.log().contains("level pages of level_pages have no level buttons"));
    EXPECT_EQ(pages.count, 1);
}

}  // namespace
