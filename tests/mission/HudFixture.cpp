/*
 * Builds a small mission scene around the HUD for tests to act on and inspect. Everything hangs
 * under one root that stays inactive until the partners exist and the HUD's references are set;
 * then the root is switched on and one frame runs. Objects carry the names of the HUD fields they
 * fill, so tests find panels and texts by field name. The remaining helpers move time forward on
 * the scaled clock.
 */
#include "HudFixture.h"

#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/EnemyAI.h"

ENGINE_DESCRIBE(LoadingProbe) {
    t.operation(ENGINE_NAMED(start_loading)).operation(ENGINE_NAMED(start_loading_loaded));
}

ENGINE_DESCRIBE(StorePanelProbe) {
    t.operation(ENGINE_NAMED(set_prev_panel));
}

ENGINE_DESCRIBE(AdsProbe) {}

HudFixture::HudFixture(bool with_ads, int level, std::unique_ptr<engine::PreferenceStore> prefs)
    : world(std::move(prefs)), root(scene.create_object("mission")) {
    // The reset comes before the level is set, so it cannot undo the level the test asked for.
    engine::reset_run_statics();
    GameManager::level_no = level;
    InGameGUI::IsGiftShown = false;
    // Keeping the root inactive stops components from waking while the references they need are
    // still unset.
    root.set_active(false);
    // The partners come first, because wire_gui() uses the aid, the wave system, the loading
    // object and the store panel made here.
    build_partners(with_ads);
    wire_gui();
    root.set_active(true);
    world.run_frame();
}

void HudFixture::build_partners(bool with_ads) {
    auto& hud_canvas = root.add_child("HudCanvas");
    hud_canvas.set_tag("HudCanvas");
    auto& radar = hud_canvas.add_child("radar");
    radar.set_active(false);
    hud_canvas.add<RadarHandler>().Radar = &radar;

    auto& player = root.add_child("player");
    player.set_tag("Player");
    aid = &player.add<MakeCrossHairRed>();

    auto& wave_object = root.add_child("wavesystem");
    waves = &wave_object.add<EnemyWaveSystem>();
    enemy = &wave_object.add_child("enemy");
    enemy->set_tag("Flesh");
    enemy->add<kit::EnemyAI>().IsAllowToAttack = true;
    // The enemy is listed by hand and already allowed to attack, so a test can watch it being
    // stopped without spawning a wave.
    waves->EnemySpawned.push_back(enemy);

    loading = &panel("loading_obj", false).add<LoadingProbe>();
    store = &panel("store_panel", false).add<StorePanelProbe>();
    // Without ads no object has the ads tag and the pointer stays null, so tests may use it only
    // when they asked for ads.
    if (with_ads) {
        auto& ads_object = root.add_child("ads");
        ads_object.set_tag("ads_obj");
        ads = &ads_object.add<AdsProbe>();
    }
}

engine::SceneObject& HudFixture::panel(const std::string& name, bool active) {
    auto& made = root.add_child(name);
    made.set_active(active);
    return made;
}

engine::Ref<engine::Text> HudFixture::text_widget(const std::string& name) {
    return &root.add_child(name).add<engine::Text>();
}

void HudFixture::wire_gui() {
    auto& gui_object = root.add_child("ingamegui");
    gui_object.set_tag("ingamegui");
    manager = &gui_object.add<GameManager>();
    gui = &gui_object.add<InGameGUI>();
    auto& g = *gui;
    g.AutoSHootScript = aid;
    g.AutoShootImage = &root.add_child("auto_shoot_image").add<engine::Image>();
    g.OnAutoShootSprite = on_sprite;
    g.OffAutoShootSprite = off_sprite;
    g.WaveSystem = waves;
    g.loading_obj = &object("loading_obj");
    g.store_panel = &object("store_panel");
    // Each name is both the field to set and the object to create; the flag is the state in which
    // the panel starts.
    for (auto [field, active] :
         std::vector<std::pair<std::string, bool>>{{"ingame_penel", true},
                                                   {"pause_panel", false},
                                                   {"level_success_panel", false},
                                                   {"level_fail_panel", false},
                                                   {"rate_us_panel", false},
                                                   {"want_to_rate", false},
                                                   {"share_us_panel", false},
                                                   {"share_added_coins", false},
                                                   {"doubled_panel", false},
                                                   {"reward_panel", false},
                                                   {"not_enough_panel", false},
                                                   {"scrath_panel", true},
                                                   {"ArmourUpgradedPanel", false},
                                                   {"Weapons", true},
                                                   {"Hud", true},
                                                   {"GamePlayCanvas", true},
                                                   {"GamePLayUiCanvas", true}}) {
        engine::set_field(g, field, &panel(field, active));
    }
    auto& canvas = root.add_child("InGameCanvas");
    canvas.add<engine::Canvas>();
    g.InGameCanvas = &canvas;
    for (const char* field : {"health_value_count", "enemies_killed_count", "head_shot_count_text",
                              "game_end_enimies_killed_count", "game_end_vehicles_destroyed",
                              "game_end_total_coins", "double_coins_text", "time_remain_text"}) {
        engine::set_field(g, field, &text_widget(field)->object());
    }
    g.health_image = &root.add_child("health_image").add<engine::Image>();
    // The level set-up is only asked for its player; it never wakes here.
    auto& starter_holder = panel("starter", false);
    auto& starter = starter_holder.add<game_starter>();
    starter.FpsPlayer = &object("player");
    g.StarterScript = &starter;
}

// Looks under the mission root first, then in the whole world. A missing name throws with that
// name, so a misspelling fails clearly instead of as a null access.
engine::SceneObject& HudFixture::object(const std::string& name) const {
    engine::SceneObject* found = root.find_child(name);
    if (!found) found = world.find_object(name);
    if (!found) throw std::invalid_argument("no object " + name);
    return *found;
}

std::string HudFixture::text(const std::string& name) const {
    return object(name).get<engine::Text>()->text;
}

// Whole frames are run, so the time can overshoot by part of a frame. The scaled clock must be
// moving for the loop to end.
void HudFixture::run_seconds(float seconds) {
    const float until = world.clock().scaled_time() + seconds;
    while (world.clock().scaled_time() < until) world.run_frame();
}

// The extra 0.05 seconds carries the clock past the delay, so the sequence's last step is not
// missed on the boundary.
void HudFixture::end_mission(bool won) {
    gui->game_is_ended(won);
    run_seconds(InGameGUI::end_sequence_delay + 0.05f);
}
