/*
 * Hands the folder's component types to the engine's type register, one call for each type and
 * nothing else. Each type is passed as a template argument, so its header is included above and
 * the list has to be kept in step with the includes by hand. The function keeps no state of its
 * own and looks at no result.
 */
#include "menus/RegisterTypes.h"
#include "menus/Top_new_games.h"

#include "menus/ButtonPulse.h"
#include "menus/ControlsPanel.h"
#include "menus/LevelSelectionScroll.h"
#include "menus/LevelUnlockedHandler.h"
#include "menus/LookSensitivity.h"
#include "menus/PageSlide.h"
#include "menus/SavedKeyBindings.h"
#include "menus/Share.h"
#include "menus/StoreScreen.h"
#include "menus/VolumeSlider.h"
#include "menus/bar_fill.h"
#include "menus/clip_size_controller.h"
#include "menus/guns.h"
#include "menus/inventory.h"
#include "menus/levelSelection_Scroll.h"
#include "menus/level_next_controller.h"
#include "menus/level_selection_locking.h"
#include "menus/links.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"
#include "menus/music_sound_on_off.h"
#include "menus/music_value.h"
#include "menus/purchase_meta.h"
#include "menus/rate_us_check.h"
#include "menus/rate_us_panel.h"
#include "menus/reward_coins.h"
#include "menus/sensitivity_value.h"
#include "menus/show_values.h"
#include "menus/sound_value.h"
#include "menus/sprite_switch.h"
#include "menus/store.h"
#include "menus/store1.h"
#include "menus/store_selection.h"
#include "menus/test_weapon_selection.h"
#include "menus/weapon_selection.h"
#include "menus/weapons_upgrade.h"

// A new component needs two additions here, its include and its call. The calls run in the order
// written, which differs in places from the order of the includes, so compare the two lists by
// name and not by position. Each type is listed once.
void register_menus_types() {
    engine::register_type<ButtonPulse>();
    engine::register_type<ControlsPanel>();
    // Not the same type as `levelSelection_Scroll` further down, nor as `level_selection_locking`;
    // each has its own call, so take care with the spelling when changing one.
    engine::register_type<LevelSelectionScroll>();
    engine::register_type<LevelUnlockedHandler>();
    engine::register_type<LookSensitivity>();
    engine::register_type<PageSlide>();
    engine::register_type<SavedKeyBindings>();
    engine::register_type<Share>();
    engine::register_type<StoreScreen>();
    engine::register_type<bar_fill>();
    engine::register_type<clip_size_controller>();
    engine::register_type<guns>();
    engine::register_type<inventory>();
    engine::register_type<level_next_controller>();
    engine::register_type<levelSelection_Scroll>();
    engine::register_type<level_selection_locking>();
    engine::register_type<links>();
    engine::register_type<Top_new_games>();
    engine::register_type<main_menu_1>();
    engine::register_type<mission_sel_locking>();
    engine::register_type<music_sound_on_off>();
    engine::register_type<music_value>();
    engine::register_type<purchase_meta>();
    engine::register_type<rate_us_check>();
    engine::register_type<rate_us_panel>();
    engine::register_type<reward_coins>();
    engine::register_type<sensitivity_value>();
    engine::register_type<VolumeSlider>();
    engine::register_type<show_values>();
    engine::register_type<sound_value>();
    engine::register_type<sprite_switch>();
    // `store`, `store1`, `store_selection` and `StoreScreen` are likewise four separate types, and
    // none of these calls stands in for another.
    engine::register_type<store>();
    engine::register_type<store1>();
    engine::register_type<store_selection>();
    engine::register_type<test_weapon_selection>();
    engine::register_type<weapon_selection>();
    engine::register_type<weapons_upgrade>();
}
