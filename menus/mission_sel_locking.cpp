/*
 * Shows which missions are open each time the panel is activated: saved progress is turned into a
 * page number, missions up to that page show their unlocked object and later ones their locked
 * object. The static levels_in_mission sets the page size and also caps the list in
 * level_selection_locking.
 */
#include "menus/mission_sel_locking.h"

#include <algorithm>

#include "engine/core/Activation.h"
#include "engine/core/World.h"
#include "startup/SavedGame.h"
#include "startup/UiSound.h"

int mission_sel_locking::levels_in_mission = 195;

void mission_sel_locking::reset_run() {
    levels_in_mission = 195;
}

ENGINE_DESCRIBE(mission_sel_locking) {
    t.field(ENGINE_NAMED(levels_unlocked))
        .field(ENGINE_NAMED(mission_locked))
        .field(ENGINE_NAMED(mission_unlocked))
        .static_field(ENGINE_NAMED(levels_in_mission))
        .run_reset(&mission_sel_locking::reset_run)
        .sends(ui_sounds::Click, engine::to_main_camera);
}

namespace {

constexpr int shown_missions = 3;

engine::Ref<engine::SceneObject> face(const std::vector<engine::Ref<engine::SceneObject>>& faces,
                                      int mission) {
    // A list with fewer than three entries yields a null reference instead of a read past its end.
    const auto index = static_cast<std::size_t>(mission);
    return index < faces.size() ? faces[index] : nullptr;
}

}  // namespace

void mission_sel_locking::activated() {
    levels_unlocked = saved::levels_unlocked.get_or_first_start(world().prefs());
    // Whole-number division: 200 / 195 gives 1, so missions 0 and 1 are open and 2 is locked. The
    // lower bound of 1 prevents division by zero.
    const int page = levels_unlocked / std::max(1, levels_in_mission);
    for (int mission = 0; mission < shown_missions; ++mission) {
        const bool locked = mission > page;
        engine::set_active(face(mission_unlocked, mission), !locked);
        engine::set_active(face(mission_locked, mission), locked);
        play_ui_sound(*this, ui_sounds::Click);
    }
}
