/*
 * Builds the objects that scenes share: the main camera with its interface sounds, the settings
 * holder and the loading screens. loading_panel extends loading_screen with a progress bar, a
 * percentage, a dotted label and tips, and hands the moving parts to a loading_text component that
 * drives them. The panel is returned hidden, with its loader already wired to the widgets and to
 * the objects it must put away.
 */
#include "scenes/common/CommonObjects.h"

#include "audio/play_fx.h"
#include "contracts/GameTags.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/Widgets.h"
#include "menus/SavedKeyBindings.h"
#include "scenes/common/MenuBackdrop.h"
#include "scenes/common/UiKit.h"
#include "startup/GameManager1.h"
#include "startup/loading_text.h"
#include "ui_fx/show_random_texts.h"

namespace common_objects {

namespace {
// Fills every clip slot from code, so any object given the player by add_ui_sound_player has the
// same set of sounds under the same names.
void give_ui_clips(play_fx& player) {
    using engine::make_clip;
    player.click = make_clip("click", 0.15f);
    player.back_btn = make_clip("back_btn", 0.2f);
    player.buy_btn = make_clip("buy_btn", 0.6f);
    player.upgrade_btn = make_clip("upgrade_btn", 0.7f);
    player.weapon_equip_btn = make_clip("weapon_equip_btn", 0.5f);
    player.medic_sound = make_clip("medic_sound", 1.2f);
    player.request_air_strike = make_clip("request_air_strike", 2.4f);
    player.open_fire = make_clip("open_fire", 1.5f);
    player.mission_accomplish = make_clip("mission_accomplish", 2.0f);
    player.under_heavy_fire = make_clip("under_heavy_fire", 1.8f);
    player.play_sound = make_clip("play_sound", 0.8f);
    player.Lock = make_clip("Lock", 0.3f);
    player.player_killed = {make_clip("player_killed_1", 1.4f), make_clip("player_killed_2", 1.6f),
                            make_clip("player_killed_3", 1.1f)};
}
}  // namespace

engine::SceneObject& main_camera(engine::Scene& scene) {
    engine::SceneObject& camera = scene.create_object("main_camera");
    camera.set_tag(tags::MainCamera);
    camera.add<engine::Camera>();
    camera.add<MenuBackdrop>();
    // Interface sounds such as the store's medic sound are sent to the main camera, so the player
    // that answers them has to live on this object.
    add_ui_sound_player(camera);
    return camera;
}

void add_ui_sound_player(engine::SceneObject& object) {
    // The source goes on before the player, so it is already there when play_fx is added.
    object.add<engine::AudioSource>();
    give_ui_clips(object.add<play_fx>());
}

engine::SceneObject& run_settings(engine::Scene& scene) {
    engine::SceneObject& holder = scene.create_object("GameManager1");
    holder.add<GameManager1>();
    holder.add<SavedKeyBindings>();
    return holder;
}

// Returns the panel visible, with no loader attached; hiding it is left to the caller, as
// loading_panel does.
engine::SceneObject& loading_screen(engine::SceneObject& canvas) {
    engine::SceneObject& panel = ui_kit::panel(canvas, "loading_panel", {0.05f, 0.06f, 0.05f, 1});
    ui_kit::picture(panel, "emblem", "tamberlo_icon", {0, 60}, {200, 200});
    ui_kit::text(panel, "title", "TAMBERLO", {0, 230}, {900, 100}, 72);
    return panel;
}

engine::SceneObject& loading_panel(engine::SceneObject& canvas,
                                   const std::vector<engine::SceneObject*>& hide) {
    engine::SceneObject& panel = loading_screen(canvas);
    auto& loader = panel.add<loading_text>();
    ui_kit::image(panel, "loading_bar_back", {0, -200}, {800, 24}, {0.2f, 0.2f, 0.2f, 1});
    // Same place and size as the back made just before it, so the bar covers it exactly as it
    // fills. At a fill of zero only the back shows.
    auto& bar = ui_kit::image(panel, "loading_bar", {0, -200}, {800, 24}, {0.9f, 0.7f, 0.1f, 1});
    bar.fill_amount = 0.0f;
    loader.loading_bar = &bar;
    loader.percentage_loaded =
        &ui_kit::text(panel, "percentage_loaded", "0%", {0, -150}, {200, 40});
    // The word ends where its dots begin.
    ui_kit::text(panel, "loading_label", "LOADING", {-100, -250}, {200, 40}).alignment =
        engine::TextAlignment::right;
    // The label is 200 wide and centred on -100, so it ends at 0; this box is 60 wide and centred
    // on 30, so it starts at 0. Right alignment there and left alignment here make the texts meet,
    // and added dots grow to the right without moving the word.
    engine::Text& dots = ui_kit::readout(panel, "loading_string", " .", {30, -250}, {60, 40});
    dots.alignment = engine::TextAlignment::left;
    loader.loading_string = &dots;
    // The line starts blank; its six texts belong to the show_random_texts component on the same
    // object.
    ui_kit::text(panel, "tips", "", {0, -310}, {1000, 40}, 24)
        .object()
        .add<show_random_texts>()
        .texts = {"Tip: every head shot adds 5 coins to the award",
                  "Tip: med kits and air strikes are sold in the store",
                  "Tip: every sixth mission you win makes your armour stronger",
                  "Tip: upgrade a weapon's zoom to hit from farther away",
                  "Tip: auto-shoot fires as soon as the crosshair turns red",
                  "Tip: first wins of a level pay a bonus"};
    // The loader gets these objects by pointer, so they must be built before the panel that hides
    // them.
    for (engine::SceneObject* object : hide) loader.objs.push_back(object);
    panel.set_active(false);
    return panel;
}

}  // namespace common_objects
