/*
 * Drives the paged level selection with queued input, one frame at a time, and checks both the
 * page number and the sideways offset of the strip. During a drag the strip follows the finger; on
 * release the page number is settled at once, and the strip then slides back to offset 0 over the
 * following frames. Tests therefore read `count` straight after the input but call `settle` before
 * they expect the strip at rest. A click counter on the strip tells a tap from a drag.
 */
#include "menus/LevelSelectionScroll.h"

#include <gtest/gtest.h>

#include "LevelButtons.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "menus/levelSelection_Scroll.h"
#include "menus/level_next_controller.h"

namespace {

// Drags are given in pages, so 0.4 of a page is 480 units.
constexpr float page = 1200.0f;
// On the strip of level buttons, which fills the middle of the canvas.
constexpr glm::vec2 on_the_list{900, 360};

// The paged level selection (ten levels a page, so 19 pages) with its level buttons on a strip
// that scrolls, and one button on the strip that counts its clicks.
struct ScrollingPages {
    explicit ScrollingPages(int levels_unlocked) {
        world.prefs().set_int("levels_unlocked", levels_unlocked);
        auto& scene = world.create_scene("main_menu");
        scene.create_object("main_camera").add<engine::Camera>();
        auto& panel = scene.create_object("level_pages");
        // The panel stays inactive until its components are joined to each other, so they start
        // with their references already set.
        panel.set_active(false);
        panel.add<engine::Canvas>();
        panel.add<engine::RectArea>().stretch();
        strip = &panel.add_child("level_strip");
        strip->add<engine::RectArea>().place({0, 0}, {1100, 300});
        buttons = std::make_unique<LevelButtons>(*strip, 10);
        auto& button = strip->add_child("button");
        // This puts the button under (900, 360) while the strip is at rest. `on_the_list` is the
        // same point, so each `drag` also begins on the button.
        button.add<engine::RectArea>().place({260, 0}, {160, 100});
        button.add<engine::Image>();
        button.add<engine::Button>().on_click.add([this] { ++clicks; });
        pages = &panel.add<level_next_controller>();
        pages->unlocked_levels = buttons->unlocked;
        pages->locked_levels = buttons->locked_overlays;
        scroll = &panel.add<LevelSelectionScroll>();
        scroll->pages = pages;
        scroll->content = strip;
        panel.add<levelSelection_Scroll>().scroll = scroll;
        panel.set_active(true);
        world.run_frame();
    }

    void pointer(engine::PointerPhase phase, glm::vec2 at) {
        // Every phase gets a frame of its own, so a press, its moves and its release are not all
        // handled in one frame.
        world.input().queue_pointer({0, at, phase});
        world.run_frame();
    }
    // Down, four moves and up, a frame each, `distance` to the right in all.
    void drag(float distance) {
        pointer(engine::PointerPhase::down, on_the_list);
        // A drag of -480 passes through -120, -240, -360 and -480, and the finger is then lifted
        // where the last move ended.
        for (int step = 1; step <= 4; ++step) {
            pointer(engine::PointerPhase::moved,
                    on_the_list + glm::vec2(distance * static_cast<float>(step) / 4.0f, 0));
        }
        pointer(engine::PointerPhase::up, on_the_list + glm::vec2(distance, 0));
    }
    void settle() {
        // Enough frames for the slide to end; the callers expect offset 0 afterwards.
        for (int frame = 0; frame < 60; ++frame) world.run_frame();
    }
    float content_x() const { return strip->transform().local_position().x; }

    engine::World world;
    engine::SceneObject* strip = nullptr;
    std::unique_ptr<LevelButtons> buttons;
    level_next_controller* pages = nullptr;
    LevelSelectionScroll* scroll = nullptr;
    int clicks = 0;
};

// A negative `pages_dragged` moves the finger to the left, towards the next page.
struct Drag {
    const char* what;
    int levels_unlocked;
    float pages_dragged;
    int page_after;
};

// The list opens on the page of the highest unlocked level: 23 lies in 21 to 30, page 3, and 190
// is the last level of page 19. The 40% and 60% cases lie on either side of the point where a drag
// turns the page.
constexpr Drag drags[] = {
    {"40% towards the next page comes back", 23, -0.4f, 3},
    {"60% towards the next page turns it", 23, -0.6f, 4},
    {"40% towards the previous page comes back", 23, 0.4f, 3},
    {"60% towards the previous page turns it", 23, 0.6f, 2},
    {"nothing comes before the first page", 5, 0.9f, 1},
    {"nothing comes after the last page", 190, -0.9f, 19},
};

TEST(LevelSelectionScroll, ADragSnapsToAWholePage) {
    for (const Drag& d : drags) {
        ScrollingPages list(d.levels_unlocked);
        const int opened_on = list.pages->count;
        list.drag(d.pages_dragged * page);
        // Read before `settle`, as the page is decided on release and not when the slide ends.
        EXPECT_EQ(list.pages->count, d.page_after) << d.what;
        list.settle();
        EXPECT_FLOAT_EQ(list.content_x(), 0.0f) << d.what;
        // The page's buttons are built for the page it stopped on.
        const int first_level = (d.page_after - 1) * 10 + 1;
        // Page 4 begins at level 31, which is locked with 23 unlocked; page 2 begins at 11 and is
        // playable. The level number is compared only when the slot is playable.
        EXPECT_EQ(list.buttons->locked(1), first_level > d.levels_unlocked) << d.what;
        if (first_level <= d.levels_unlocked) {
            EXPECT_EQ(list.buttons->level(1), first_level) << d.what;
        }
        // The press began on the button, so a drag mistaken for a click would be counted here.
        EXPECT_EQ(list.clicks, 0) << d.what;
        if (d.page_after == opened_on) continue;
        // The new page comes in from the side it lay on, against the drag: the next page from
        // the right.
        ScrollingPages again(d.levels_unlocked);
        // Needs a second list because the first has already come to rest. For -0.6 pages the
        // offset must be above 0, so that the product is negative: the new page is still to the
        // right.
        again.drag(d.pages_dragged * page);
        EXPECT_LT(again.content_x() * d.pages_dragged, 0.0f) << d.what;
    }
}

TEST(LevelSelectionScroll, TheContentFollowsTheFingerAndGivesWayLittlePastAnEnd) {
    ScrollingPages middle(23);
    middle.pointer(engine::PointerPhase::down, on_the_list);
    middle.pointer(engine::PointerPhase::moved, on_the_list - glm::vec2(300, 0));
    // Between two pages the strip moves exactly as far as the finger.
    EXPECT_FLOAT_EQ(middle.content_x(), -300.0f);

    ScrollingPages first(5);
    first.pointer(engine::PointerPhase::down, on_the_list);
    first.pointer(engine::PointerPhase::moved, on_the_list + glm::vec2(300, 0));
    EXPECT_GT(first.content_x(), 0.0f);
    // Before the first page the same 300 units move the strip by less than half as much.
    EXPECT_LT(first.content_x(), 150.0f);
}

TEST(LevelSelectionScroll, APressThatBecameADragPressesNoLevelButtonWhileATapDoes) {
    ScrollingPages list(23);
    const glm::vec2 on_button{900, 360};
    list.pointer(engine::PointerPhase::down, on_button);
    // A move of 30 is only 2.5% of a page: enough to cancel the click, far too little to turn the
    // page.
    list.pointer(engine::PointerPhase::moved, on_button + glm::vec2(30, 0));
    // The button moved with the finger, so the finger comes up on it.
    list.pointer(engine::PointerPhase::up, on_button + glm::vec2(30, 0));
    EXPECT_EQ(list.clicks, 0);
    // The strip has to be back at rest first, or the button would not yet be under the tap.
    list.settle();
    list.world.input().queue_tap(on_button);
    list.world.run_frame();
    list.world.run_frame();
    EXPECT_EQ(list.clicks, 1);
    EXPECT_EQ(list.pages->count, 3);
}

TEST(LevelSelectionScroll, TheWheelAndTheArrowKeysTurnWholePagesUpToTheEnds) {
    ScrollingPages list(23);
    // A negative wheel step goes to the next page, a positive one to the previous.
    list.world.input().add_motion(engine::wheel_axis, -1.0f);
    list.world.run_frame();
    EXPECT_EQ(list.pages->count, 4);
    // Pressed only one frame after the wheel, without waiting for the strip to settle; the page
    // must still go back from 4 to 3.
    list.world.input().queue_key("left", true);
    list.world.run_frame();
    EXPECT_EQ(list.pages->count, 3);
    list.settle();
    EXPECT_FLOAT_EQ(list.content_x(), 0.0f);

    ScrollingPages first(5);
    // At the ends the page number stays where it is: a wheel step of 2 does not go below page 1,
    // nor the right key beyond 19.
    first.world.input().add_motion(engine::wheel_axis, 2.0f);
    first.world.run_frame();
    EXPECT_EQ(first.pages->count, 1);
    ScrollingPages last(190);
    last.world.input().queue_key("right", true);
    last.world.run_frame();
    EXPECT_EQ(last.pages->count, 19);
}

}  // namespace
