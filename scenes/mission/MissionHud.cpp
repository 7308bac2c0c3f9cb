/*
 * Builds the whole mission HUD on one canvas and connects it to the player, InGameGUI and
 * game_starter. Three see-through layers hold the readouts, the touch controls and the weapon
 * displays; tutorial, end, start, loading and store panels follow on the same canvas. The builders
 * create widgets and store pointers to them in the components, which do the updating during play.
 * Order matters: layers come before their contents, later objects lie over earlier ones, and the
 * store needs the loading panel.
 */
#include "scenes/mission/MissionHud.h"

#include <string>

#include "contracts/GameTags.h"
#include "engine/core/World.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "kit/PlayerHealth.h"
#include "kit/Radar.h"
#include "kit/RadarLook.h"
#include "kit/Templates.h"
#include "kit/Walker.h"
#include "kit/WeaponSlots.h"
#include "menus/ShopPrices.h"
#include "menus/store_selection.h"
#include "mission/AmmoReadout.h"
#include "mission/ArmourVest.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/HealFlash.h"
#include "mission/HealthReadout.h"
#include "mission/InGameGUI.h"
#include "mission/KitNames.h"
#include "mission/MakeCrossHairRed.h"
#include "mission/PainFade.h"
#include "mission/PlayerSpeedSlider.h"
#include "mission/RadarHandler.h"
#include "mission/clip_size_manager.h"
#include "mission/game_starter.h"
#include "mission/radial_slider_zoom.h"
#include "mission/store_item_controller.h"
#include "scenes/common/CommonObjects.h"
#include "scenes/common/ItemStore.h"
#include "scenes/common/RewardOffers.h"
#include "scenes/common/UiKit.h"
#include "scenes/main_menu/WeaponShopPanels.h"
#include "scenes/mission/FightSounds.h"
#include "scenes/mission/MissionEndPanels.h"
#include "scenes/mission/MissionMotions.h"

namespace {

using engine::SceneObject;

// A see-through layer: it groups widgets and lets touches through to whatever lies under it.
SceneObject& layer(SceneObject& canvas, std::string name) {
    SceneObject& group = ui_kit::panel(canvas, std::move(name), engine::colors::clear);
    // The image is invisible but would still take touches over its whole area, so it is told not
    // to.
    group.get<engine::Image>()->touch_target = false;
    return group;
}

// A touch control that only shows and hides: the player drives the walker and the weapons with
// the sticks and keys the kit reads.
SceneObject& control(SceneObject& parent, std::string name, std::string label, glm::vec2 at,
                     glm::vec2 size = {110, 110}) {
    // The label is a child of the face, so {0, 0} centres it there and it moves and hides with the
    // control.
    engine::Image& face = ui_kit::image(parent, std::move(name), at, size, {1, 1, 1, 0.35f});
    ui_kit::text(face.object(), "label", std::move(label), {0, 0}, size, 18);
    return face.object();
}

// Under the health bar, while the player wears the store's armour vest.
void build_armour_readout(SceneObject& hud, const MissionHudTargets& t) {
    SceneObject& readout = layer(hud, "armour_readout");
    // The component sits on the GUI object and not on the readout it is given, so hiding the
    // readout does not switch off the component that has to show it again.
    auto& vest = t.gui_object.add<ArmourVest>();
    vest.player = t.player.get<kit::PlayerHealth>();
    vest.armour_readout = &readout;
    ui_kit::image(readout, "armour_back", {-470, 292}, {300, 14}, {0.05f, 0.1f, 0.2f, 0.8f});
    // Has the place and size of the backing and is created after it, so the part of the bar that
    // is not filled shows the dark strip underneath.
    vest.armour_image =
        &ui_kit::image(readout, "armour_image", {-470, 292}, {300, 14}, {0.3f, 0.6f, 1, 1});
    vest.armour_value_count =
        &ui_kit::text(readout, "armour_value_count", "0", {-290, 292}, {80, 24}, 22);
}

// Creates the readouts and fills the matching fields of InGameGUI. The starting texts, such as
// "100" and "00:00", are placeholders until the component writes to them.
void build_readouts(SceneObject& hud, const MissionHudTargets& t) {
    InGameGUI& gui = t.gui;
    ui_kit::image(hud, "health_back", {-470, 320}, {300, 22}, {0.2f, 0.05f, 0.05f, 0.8f});
    gui.health_image =
        &ui_kit::image(hud, "health_image", {-470, 320}, {300, 22}, {0.8f, 0.1f, 0.1f, 1});
    gui.health_value_count = &ui_kit::text(hud, "health_value_count", "100", {-290, 320}, {80, 30});
    build_armour_readout(hud, t);
    gui.enemies_killed_count =
        &ui_kit::text(hud, "enemies_killed_count", "0", {450, 320}, {120, 30});
    gui.head_shot_count_text =
        &ui_kit::text(hud, "head_shot_count_text", "0", {450, 285}, {120, 30});
    // A dark backing keeps the clock and the objective readable against a bright sky.
    ui_kit::image(hud, "time_back", {0, 302}, {420, 80}, {0, 0, 0, 0.3f}).touch_target = false;
    gui.time_remain_text = &ui_kit::text(hud, "time_remain_text", "00:00", {0, 320}, {160, 40}, 34);
    // The objective stands with the readouts, which resume brings back after a pause.
    ui_kit::text(hud, "objective", "Clear every wave", {0, 280}, {400, 30}, 22);
    // An empty layer inside the HUD: nothing is added to it here, but the component gets a pointer
    // to it.
    gui.ingame_penel = &layer(hud, "ingame_penel");

    engine::Image& crosshair = ui_kit::image(hud, "crosshair", {0, 0}, {36, 36});
    crosshair.sprite = std::make_shared<engine::Sprite>("crosshair");
    crosshair.touch_target = false;
    // The aiming component lives on the player, while the crosshair it colours is a HUD image.
    // InGameGUI receives the same component, so both sides work with one instance.
    auto& aim = t.player.add<MakeCrossHairRed>();
    aim._CrossHairImage = &crosshair;
    gui.AutoSHootScript = &aim;

    // Starts fully transparent and is stretched over its parent, so the size given here does not
    // matter in the end. It covers the controls' area, which is why it must not take touches.
    engine::Image& pain = ui_kit::image(hud, "pain_image", {0, 0}, {1280, 720}, {1, 1, 1, 0});
    pain.object().get<engine::RectArea>()->stretch();
    pain.touch_target = false;
    auto& fade = pain.object().add<PainFade>();
    fade.painImageComponent = &pain;
    // Loads the sprites blood_1 to blood_3, which the fade can choose from.
    for (int i = 1; i <= 3; ++i) {
        fade.BloodImages.push_back(std::make_shared<engine::Sprite>("blood_" + std::to_string(i)));
    }
    // The health component needs the pain image's object, and the heal flash needs the health
    // component. Without health on the player both links are left out, while the image itself
    // remains.
    if (auto* health = t.player.get<kit::PlayerHealth>()) {
        health->pain_fade = &pain.object();
        hud.add<HealFlash>().player = health;
    }
}

// Creates the touch controls and gives them to game_starter, which can then show or hide them one
// by one. Stick and fire button each have a layer around them, and the starter holds both the
// layer and the control.
void build_controls(SceneObject& play, const MissionHudTargets& t) {
    game_starter& starter = t.starter;
    SceneObject& stick_panel = layer(play, "JoyStickPanel");
    starter.JoyStickPanel = &stick_panel;
    starter.JoyStick = &control(stick_panel, "JoyStick", "MOVE", {-480, -220}, {180, 180});
    SceneObject& fire_panel = layer(play, "FirePanel");
    starter.FirePanel = &fire_panel;
    starter.FireButton = &control(fire_panel, "FireButton", "FIRE", {500, -200}, {150, 150});
    engine::Button& switcher = ui_kit::button(play, "WeaponSwitchButton", "SWITCH", {525, -40},
                                              {180, 70}, starter, &game_starter::WeaponSitched);
    // A click on SWITCH reaches two components: the starter hears of it through WeaponSitched, and
    // the weapon slots make the change. Without slots only the first remains.
    if (auto* slots = t.player.get<kit::WeaponSlots>()) {
        switcher.on_click.bind(*slots, &kit::WeaponSlots::switch_weapon);
    }
    ui_kit::key_for(switcher, engine::Action::switch_weapon);
    starter.WeaponSwitchButton = &switcher.object();
    engine::Button& pause = ui_kit::button(play, "PauseButton", "II", {580, 320}, {70, 60}, t.gui,
                                           &InGameGUI::paused_btn_pressed);
    // RESUME in the pause panel is tied to the same action.
    ui_kit::key_for(pause, engine::Action::back);
    starter.PauseButton = &pause.object();
    starter.JumpButton = &control(play, "JumpButton", "JUMP", {380, -260});
    starter.CrouchButton = &control(play, "CrouchButton", "CROUCH", {380, -140});

    SceneObject& zoom = control(play, "ZoomButton", "ZOOM", {560, 120}, {110, 220});
    auto& slider = zoom.add<radial_slider_zoom>();
    // The control's own face serves as the slider's bar, and the same object is its button, so no
    // further widgets are needed.
    slider._bar = zoom.get<engine::Image>();
    slider.button = &zoom;
    slider.player_obj = &t.player;
    starter.ZoomButton = &zoom;

    engine::Button& auto_shoot =
        ui_kit::button(play, "AutoShootButton", "AUTO", {360, 30}, {210, 60}, t.gui,
                       &InGameGUI::AutoShootButtonPressed);
    // This must come before the layout below, which looks up the key caption it adds and uses the
    // result without a check.
    ui_kit::key_for(auto_shoot, engine::Action::auto_fire);
    // The sight is drawn at the left of the button's face: the label stands right of it and
    // the key at the right end.
    auto_shoot.object().find_child("label")->get<engine::RectArea>()->place({15, 0}, {130, 60});
    // The button is 210 wide, from -105 to 105. The caption's box runs from 65 to 105, flush with
    // the right end, and the label's starts at -50, which leaves 55 units at the left for the
    // sight.
    auto_shoot.object()
        .find_child("key_caption")
        ->get<engine::RectArea>()
        ->place({85, 0}, {40, 60});
    // The button's own image is handed over with two sprites, so the component can show the on and
    // off states by swapping the picture.
    t.gui.AutoShootImage = auto_shoot.sibling<engine::Image>();
    t.gui.OnAutoShootSprite = std::make_shared<engine::Sprite>("auto_shoot_on");
    t.gui.OffAutoShootSprite = std::make_shared<engine::Sprite>("auto_shoot_off");
}

constexpr glm::vec2 consumable_size{180, 84};

// A consumable's button: its key and its count side by side in a strip over its name, which
// has the rest of the button for a long translation's two lines.
engine::Text& consumable_button(engine::Button& button, engine::Action action, std::string count) {
    // The button is 180 by 84 and the strip takes the top 26. The label's box is 58 high and
    // centred at y = -13, so it spans -42 to 16; the strip is centred at 29 and spans 16 to 42.
    // Key and count each take a width of 90, centred at x = -45 and 45.
    constexpr glm::vec2 size = consumable_size;
    constexpr float strip = 26;
    engine::SceneObject& object = button.object();
    // Adds the key caption that is looked up and placed a few lines further down, so it has to
    // come first.
    ui_kit::key_for(button, action);
    object.find_child("label")->get<engine::RectArea>()->place({0, -strip / 2},
                                                               {size.x, size.y - strip});
    const float strip_y = (size.y - strip) / 2;
    object.find_child("key_caption")
        ->get<engine::RectArea>()
        ->place({-size.x / 4, strip_y}, {size.x / 2, strip});
    return ui_kit::readout(object, std::move(count), "0", {size.x / 4, strip_y},
                           {size.x / 2, strip}, 22);
}

// The med kit and air strike buttons with their counters.
void build_consumables(engine::Scene& scene, SceneObject& play, const MissionHudTargets& t) {
    // The two buttons stand one above the other: centres at y = 118 and 24 with a height of 84
    // leave a gap of 10.
    engine::Button& strike = ui_kit::button(play, "air_strike_button", "AIR STRIKE", {-545, 118},
                                            consumable_size, t.gui, &InGameGUI::air_strike_pressed);
    t.gui.air_strike_count =
        &consumable_button(strike, engine::Action::air_strike, "air_strike_count");
    engine::Button& kit = ui_kit::button(play, "medi_kit_button", "MED KIT", {-545, 24},
                                         consumable_size, t.gui, &InGameGUI::medi_kit_pressed);
    t.gui.medi_kit_count = &consumable_button(kit, engine::Action::med_kit, "medi_kit_count");
    // Created in the scene and not under the canvas, so hiding a HUD layer does not touch it. The
    // tag lets other code find it without a pointer.
    SceneObject& controller = scene.create_object("store_item_controller");
    controller.set_tag(tags::store_item_controller);
    auto& items = controller.add<store_item_controller>();
    items.player = &t.player;
    items.gui_script = &t.gui;
    // The jet is kept as a template, already wrapped with its sounds, so the jets built from it
    // bring their own flight and blast clips.
    items.jet = fight_sounds::aircraft(kit::air_strike_jet_template(kit_names()));
}

// Rounds left in the clip over the clip-size icons, and a reload notice under the crosshair.
void build_ammo_readout(SceneObject& ui, const MissionHudTargets& t) {
    auto& ammo = ui.add_child("ammo_readout").add<AmmoReadout>();
    // Stretched over the parent layer, so the texts below are placed relative to the whole layer
    // and not to a small box.
    ammo.object().add<engine::RectArea>().stretch();
    ammo.weapons = t.player.get<kit::WeaponSlots>();
    ammo.ammo_count = &ui_kit::text(ammo.object(), "ammo_count", "", {470, -290}, {200, 40}, 32);
    SceneObject& reloading =
        ui_kit::text(ammo.object(), "reload_indicator", "RELOADING", {0, -80}, {300, 40}, 28)
            .object();
    // Hidden at first; the component has the pointer it needs to show the notice.
    reloading.set_active(false);
    ammo.reload_indicator = &reloading;
}

void build_weapon_readouts(SceneObject& ui, const MissionHudTargets& t) {
    build_ammo_readout(ui, t);
    SceneObject& clip = ui.add_child("clip_display");
    clip.add<engine::RectArea>().place({470, -330}, {300, 30});
    auto& manager = clip.add<clip_size_manager>();
    // Ten icons at x = -135, -105 and so on up to 135: a step of 30 centres the row in the
    // 300-wide area.
    for (int i = 0; i < 10; ++i) {
        manager.bullets.push_back(&ui_kit::image(clip, "bullet_" + std::to_string(i + 1),
                                                 {-135.0f + 30.0f * i, 0}, {10, 26},
                                                 {0.9f, 0.8f, 0.3f, 1})
                                       .object());
    }
    // Stands at x = 160, just past the row's right edge at 150, and stays hidden until the manager
    // uses it.
    manager.fired_bullet_anim = &ui_kit::image(clip, "fired_bullet", {160, 0}, {10, 26}).object();
    manager.fired_bullet_anim->set_active(false);

    SceneObject& speed = ui.add_child("speed_slider");
    speed.add<engine::RectArea>().place({-480, -50}, {220, 30});
    speed.add<engine::Image>().color = {1, 1, 1, 0.3f};
    // The slider and its setting share one object. The setting gets its slider and the player's
    // walker before the change event is bound, so that a change finds both links in place.
    auto& widget = speed.add<engine::Slider>();
    auto& setting = speed.add<PlayerSpeedSlider>();
    setting.sen_slider = &widget;
    setting.PlayerWalker = t.player.get<kit::Walker>();
    widget.on_value_changed.bind(setting, &PlayerSpeedSlider::OnSliderChange);
}

// Nests two hints in one overlay and hides the three of them. Showing a hint therefore takes two
// steps: switching on the overlay and switching on the hint for the level.
void build_tutorial(SceneObject& canvas, game_starter& starter) {
    SceneObject& overlay = layer(canvas, "TutorialMian");
    starter.TutorialMian = &overlay;
    SceneObject& first = layer(overlay, "TutFirstLevel");
    // Two wordings are passed: one for touch, and one whose names in braces, such as {move}, stand
    // for the keys of those actions.
    ui_kit::controls_hint(first, "Move with the stick. Fire when the enemy spots you!",
                          "Move with {move}. Fire with {fire} when the enemy spots you!");
    starter.TutFirstLevel = &first;
    SceneObject& second = layer(overlay, "TutSecondLevel");
    ui_kit::controls_hint(second, "Tap SWITCH to change your weapon",
                          "Press {switch_weapon} to change your weapon");
    starter.TutSecondLevel = &second;
    // The level's start shows the one its player is to learn.
    first.set_active(false);
    second.set_active(false);
    overlay.set_active(false);
}

// This panel is not switched off after it is built, unlike the end panels and the tutorial, so it
// is up when the mission's scene opens. START calls game_starter, which holds the panel's pointer.
void build_start_panel(SceneObject& canvas, const MissionHudTargets& t) {
    SceneObject& panel = ui_kit::panel(canvas, "start_panel", {0, 0, 0, 0.6f});
    panel.add<engine::PointerPanel>();
    ui_kit::text(panel, "mission_title", "MISSION", {0, 120}, {600, 80}, 56);
    ui_kit::text(panel, "mission_brief", "Hold the village. Clear every wave.", {0, 40}, {800, 40});
    ui_kit::button(panel, "start_button", "START", {0, -120}, {320, 100}, t.starter,
                   &game_starter::start_the_game);
    t.starter.start_panel = &panel;
}

}  // namespace

// The targets must be ready beforehand: the player with its components, and InGameGUI with its
// wave system if the offer is wanted. The gift list is passed on to the end panels unchanged.
void build_mission_hud(engine::Scene& scene, const MissionHudTargets& t,
                       const std::vector<int>& gift_weapon_by_level) {
    SceneObject& canvas = ui_kit::canvas(scene, "HudCanvas");
    canvas.set_tag(tags::HudCanvas);
    SceneObject& radar = canvas.add_child("Radar");
    // Between the health bar and the air strike button.
    radar.add<engine::RectArea>().place({-555, 232}, {140, 140});
    auto& scanner = radar.add<kit::Radar>();
    // Player and enemies are found by the kit's tags, so the radar needs no pointers to them and
    // can pick up enemies that appear later.
    scanner.player_tag = kit_names().player_tag;
    scanner.enemy_tag = kit_names().enemy_tag;
    radar.add<kit::RadarLook>();
    // The radar starts hidden. Its handler is placed on the canvas and not on the radar, so it is
    // not switched off together with the object it controls.
    radar.set_active(false);
    canvas.add<RadarHandler>().Radar = &radar;

    InGameGUI& gui = t.gui;
    gui.InGameCanvas = &canvas;
    // The three layers are made in this order, so controls lie over readouts and weapon displays
    // over both. InGameGUI gets them before the builders run, and they are filled below.
    SceneObject& hud = layer(canvas, "Hud");
    SceneObject& play = layer(canvas, "GamePlayCanvas");
    SceneObject& ui = layer(canvas, "GamePLayUiCanvas");
    gui.Hud = &hud;
    gui.GamePlayCanvas = &play;
    gui.GamePLayUiCanvas = &ui;
    build_readouts(hud, t);
    build_controls(play, t);
    build_consumables(scene, play, t);
    build_weapon_readouts(ui, t);
    // The offer depends on the wave system, so it is skipped when that field is still empty at
    // this point.
    if (gui.WaveSystem) reward_offers::in_mission_offer(ui, *gui.WaveSystem);
    build_tutorial(canvas, t.starter);
    build_end_panels(canvas, t, gift_weapon_by_level);
    build_start_panel(canvas, t);
    reward_offers::banner_watchdog(canvas);

    // Connects the player's health to the readouts through InGameGUI, whose health fields were
    // filled by build_readouts above.
    auto& readout = t.gui_object.add<HealthReadout>();
    readout.player = t.player.get<kit::PlayerHealth>();
    readout.ingame_gui = &gui;
    // Receives the three play layers, so it has to come after them; the panels built separately
    // are not in that list.
    SceneObject& loading = common_objects::loading_panel(canvas, {&hud, &play, &ui});
    gui.loading_obj = &loading;
    const ShopPrices& prices = shop_prices(t.player.world());
    // The store takes the loading panel as an argument, which fixes the order of the two.
    gui.store_panel = &build_item_store(canvas, prices, true, loading);
    // After the store, so that it stands over the store, which keeps the fight paused.
    gui.store_panel->get<store_selection>()->not_enough_coinobj =
        &not_enough_coins_panel(canvas, "store_not_enough_panel");
    // Runs last because it is given InGameGUI, whose panel and readout fields are filled by the
    // steps above.
    add_mission_motions(canvas, gui);
}
