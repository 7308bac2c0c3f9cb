/*
 * Shows the level buttons a page at a time and turns pages by button or by swipe. read_progress
 * takes the page size and the unlocked level from the scene and the save, and the other steps rely
 * on those numbers, so activated and level_reset call it first and stop if it fails. `count` is
 * the current page, counted from 1; a page turn changes it before the slots and the background are
 * redrawn.
 */
#include "menus/level_next_controller.h"

#include <algorithm>
#include <string>

#include "contracts/SavedGame.h"
#include "contracts/UiSound.h"
#include "engine/core/Activation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "language/Language_Changer_Manager.h"
#include "menus/LevelSelectionScroll.h"
#include "menus/LevelUnlockRule.h"
#include "menus/PageSlide.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"

ENGINE_DESCRIBE(level_next_controller) {
    t.field(ENGINE_NAMED(level_no))
        .field(ENGINE_NAMED(count))
        .field(ENGINE_NAMED(TotalPanels))
        .field(ENGINE_NAMED(LevelsInPanel))
        .field(ENGINE_NAMED(panel_no))
        .field(ENGINE_NAMED(panels))
        .field(ENGINE_NAMED(PanelToOpen))
        .field(ENGINE_NAMED(unlocked_levels))
        .field(ENGINE_NAMED(locked_levels))
        .field(ENGINE_NAMED(page_levels))
        .field(ENGINE_NAMED(firstPressPos))
        .field(ENGINE_NAMED(secondPressPos))
        .field(ENGINE_NAMED(currentSwipe))
        .operation(ENGINE_NAMED(next_btn_click))
        .operation(ENGINE_NAMED(pre_btn_click))
        .operation(ENGINE_NAMED(level_reset))
        .operation(ENGINE_NAMED(CheckLoackUnlock))
        .sends(ui_sounds::Click, engine::to_main_camera);
}

void level_next_controller::activated() {
    if (!read_progress()) return;
    // Only the first page has a background entry of its own; the others read 0.
    saved::random_panels(1).set(world().prefs(), 1);
    count = opening_page();
    CheckLoackUnlock(count);
    show_background("next");
}

bool level_next_controller::read_progress() {
    // Element 0 is not a slot, so a list of 11 makes pages of 10. An empty list gives -1, which
    // the next test refuses before anything is divided by it.
    LevelsInPanel = static_cast<int>(unlocked_levels.size()) - 1;
    if (LevelsInPanel <= 0) {
        world().log().error("level pages of " + object().name() + " have no level buttons");
        return false;
    }
    // Whole-number division counts full pages only; the lower bound of 1 keeps a page to show when
    // one page holds more levels than the mission has.
    TotalPanels = std::max(1, mission_sel_locking::levels_in_mission / LevelsInPanel);
    engine::set_active(PanelToOpen, false);
    level_no = saved::levels_unlocked.get_or_first_start(world().prefs());
    // The fraction matters to opening_page: with 10 levels a page, level 10 gives 1.0 and level 11
    // gives 1.1.
    panel_no = static_cast<float>(level_no) / static_cast<float>(LevelsInPanel);
    return true;
}

int level_next_controller::opening_page() const {
    if (panel_no <= 1.0f) return 1;
    for (int page = 1; page < TotalPanels; ++page) {
        if (static_cast<float>(page) < panel_no && panel_no <= static_cast<float>(page + 1)) {
            return page + 1;
        }
    }
    // Past the last page: start again from the first.
    return 1;
}

// Levels run on across pages: page 2 of 10 fills its slots with levels 11 to 20 and is labelled
// 11-20. The unlocked level is the one read_progress last stored, so turning a page does not look
// for new progress.
void level_next_controller::CheckLoackUnlock(int page) {
    const int unlocked_limit = unlocked_limit_for(level_no, main_menu_1::mission_no);
    const LevelSlots slots{unlocked_levels, locked_levels};
    for (int slot = 1; slot <= LevelsInPanel; ++slot) {
        fill_level_slot(slots, slot, (page - 1) * LevelsInPanel + slot, unlocked_limit);
    }
    if (page_levels) {
        page_levels->text = translated_words("LEVELS") + " " +
                            std::to_string((page - 1) * LevelsInPanel + 1) + "-" +
                            std::to_string(page * LevelsInPanel);
    }
}

// Works on `count`, not on a page passed in. All panels go off first, so a stored number outside
// the list leaves none showing; that number is still returned for the caller to log.
int level_next_controller::show_background(const char* trigger) {
    for (const ObjectRef& panel : panels) engine::set_active(panel, false);
    const int background = saved::random_panels(count).get(world().prefs());
    if (background < 0 || background >= static_cast<int>(panels.size())) return background;
    const ObjectRef& shown = panels[static_cast<std::size_t>(background)];
    engine::set_active(shown, true);
    // The trigger tells the slide which way the page was turned, and is set only once the panel is
    // active.
    if (auto* slide = shown ? shown->get<PageSlide>() : nullptr) slide->set_trigger(trigger);
    return background;
}

void level_next_controller::next_btn_click() {
    // After a failed read_progress the page size is 0 or less, and there are no pages to turn.
    if (LevelsInPanel <= 0) return;
    // Pages wrap round: next on the last page opens page 1, and back on page 1 opens the last.
    count = count >= TotalPanels ? 1 : count + 1;
    turn_page("next");
}

void level_next_controller::pre_btn_click() {
    if (LevelsInPanel <= 0) return;
    count = count <= 1 ? TotalPanels : count - 1;
    const int background = turn_page("pre");
    world().log().debug("level page " + std::to_string(count) + " background " +
                        std::to_string(background));
}

int level_next_controller::turn_page(const char* trigger) {
    engine::set_active(PanelToOpen, false);
    CheckLoackUnlock(count);
    const int background = show_background(trigger);
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::optional);
    return background;
}

// Returns to the page of the highest unlocked level, reading the save again, so progress made
// since the page opened is taken in.
void level_next_controller::level_reset() {
    if (!read_progress()) return;
    count = opening_page();
    CheckLoackUnlock(count);
    show_background("pre");
    play_ui_sound(*this, ui_sounds::Click, engine::Delivery::optional);
}

void level_next_controller::frame() {
    // A list that scrolls under the finger judges the drags itself.
    if (sibling<LevelSelectionScroll>()) return;
    for (const engine::PointerEvent& event : world().input().pointer_events()) {
        // A negative swipe_finger_ means no finger is followed. A second finger is ignored until
        // the first comes up.
        if (event.phase == engine::PointerPhase::down && swipe_finger_ < 0) {
            swipe_finger_ = event.id;
            firstPressPos = event.position;
        } else if (event.phase == engine::PointerPhase::up && event.id == swipe_finger_) {
            swipe_finger_ = -1;
            secondPressPos = event.position;
            judge_swipe();
        }
    }
}

void level_next_controller::judge_swipe() {
    const glm::vec2 movement = secondPressPos - firstPressPos;
    // A finger that comes up where it went down is a tap, not a swipe.
    if (movement == glm::vec2(0.0f)) return;
    // Scaled to length 1, so the angle is judged and not the distance; a zero movement has no
    // direction and has to be turned away above.
    currentSwipe = glm::normalize(movement);
    // Keeps swipes within 30 degrees of level: a movement of (80, 40) has y = 0.45 and turns the
    // page, while (60, 40) has 0.55 and does not.
    if (currentSwipe.y <= -0.5f || currentSwipe.y >= 0.5f) return;
    // x cannot be 0 here, as y is below 0.5 in size. Moving right brings back the previous page,
    // moving left the next.
    if (currentSwipe.x > 0.0f) {
        world().log().debug("left swipe");
        pre_btn_click();
    } else {
        world().log().debug("right swipe");
        next_btn_click();
    }
}
