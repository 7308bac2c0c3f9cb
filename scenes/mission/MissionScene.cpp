#include "scenes/mission/MissionScene.h"

#include <algorithm>
#include <string>

#include "contracts/GameTags.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "kit/DataFiles.h"
#include "kit/PlayerHealth.h"
#include "kit/PlayerRig.h"
#include "kit/Templates.h"
#include "kit/WeaponSlots.h"
#include "menus/LookSensitivity.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/KitNames.h"
#include "mission/LevelAnalytics.h"
#include "mission/LevelData.h"
#include "mission/MissionClock.h"
#include "mission/MissionPointer.h"
#include "mission/WinReport.h"
#include "mission/game_starter.h"
#include "mission/health_bar_controller.h"
#include "mission/interactive_sound_player.h"
#include "scenes/common/CommonObjects.h"
#include "scenes/common/HouseAds.h"
#include "scenes/common/RateAndShare.h"
#include "scenes/common/SceneMusic.h"
#include "scenes/mission/FightSounds.h"
#include "scenes/mission/MissionHud.h"
#include "scenes/mission/MissionMap.h"

namespace {

MissionMapData load_map(engine::Log& log) {
    std::string error;
    if (auto map = read_mission_map(kit::data_folder() / "mission_map.json", &error)) return *map;
    log.error("mission map: " + error + "; playing on a plain field");
    return fallback_mission_map();
}

// The shipped map, read the first time a world builds a mission: every mission shares it.
struct LoadedMap {
    explicit LoadedMap(engine::World& world) : map(load_map(world.log())) {}
    MissionMapData map;
};

// Gift weapon N belongs to slot N, the level that grants it (its key is N followed by "weapon").
std::vector<int> gift_slots(const LevelTable& levels) {
    std::size_t last = 0;
    for (std::size_t level = 1; level < levels.gift_weapon.size(); ++level) {
        if (levels.gift_weapon[level] != 0) last = level;
    }
    std::vector<int> slots(last + 1, 0);
    for (std::size_t level = 1; level <= last; ++level) slots[level] = levels.gift_weapon[level];
    return slots;
}

// The voice lines are named after the fields that hold them; lists get two takes each.
void give_voice_lines(interactive_sound_player& voice) {
    const engine::TypeInfo& type = voice.type();
    for (const engine::FieldInfo& field : type.fields) {
        if (field.type_name == std::string("asset") && field.name != "queued_clip" &&
            field.name != "current_clip") {
            field.write(&voice, engine::Value::AssetRef(engine::make_clip(field.name, 1.6f)));
        } else if (field.type_name == std::string("list")) {
            engine::Value::List takes;
            for (int take = 1; take <= 2; ++take) {
                takes.emplace_back(engine::Value::AssetRef(
                    engine::make_clip(field.name + "_" + std::to_string(take), 1.8f)));
            }
            field.write(&voice, engine::Value(std::move(takes)));
        }
    }
}

void build_voice_player(engine::Scene& scene) {
    engine::SceneObject& radio = scene.create_object("interactive_sound_player");
    radio.set_tag(tags::interactive_sound);
    radio.add<engine::AudioSource>();
    give_voice_lines(radio.add<interactive_sound_player>());
}

// The kit's enemy soldier, as tough as the level makes it, with a health bar over its head that
// shrinks as it is hit.
engine::Template enemy_with_health_bar(const kit::SoldierTuning& tuning) {
    engine::Template enemy = kit::enemy_template(kit_names(), tuning);
    enemy.build = [build_soldier = enemy.build](engine::SceneObject& root) {
        build_soldier(root);
        engine::SceneObject& bar = root.add_child("health_bar");
        bar.transform().set_local_position({0.0f, 2.1f, 0.0f});
        // The bar's foreground is 3 units long; over a soldier it is 60 cm.
        bar.transform().set_local_scale({0.2f, 0.03f, 0.03f});
        root.add<health_bar_controller>().fg_object = &bar.add_child("fill");
    };
    return enemy;
}

std::vector<engine::Ref<engine::SceneObject>> refs(const std::vector<engine::SceneObject*>& all) {
    return {all.begin(), all.end()};
}

}  // namespace

void build_mission_scene(engine::Scene& scene) {
    engine::SceneObject& player = scene.create_object("Player");
    engine::World& world = player.world();
    const LevelTable& levels = level_table(world);
    const MissionMapObjects map = build_mission_map(scene, world.service<LoadedMap>().map);

    kit::build_player(player, kit_names(), gift_slots(levels));
    fight_sounds::give_weapons_their_shots(player);
    // The aim sensitivity of the settings turns the player's view faster or slower.
    player.add<LookSensitivity>();
    if (engine::SceneObject* eye = player.find_child("camera")) {
        common_objects::add_ui_sound_player(*eye);
    }
    // Asked for the interface sounds while the player is hidden (start and end panels).
    common_objects::main_camera(scene);
    build_voice_player(scene);
    // The fight's piece plays under the shots and the radio.
    scene_music::speaker(scene, "fight_music", {"fight_theme", 29.091f, 0.6f});
    rate_and_share::add_share(scene);

    engine::SceneObject& waves_object = scene.create_object("wavesystem");
    waves_object.set_tag(tags::wavesystem);
    auto& waves = waves_object.add<EnemyWaveSystem>();
    apply_level_table(levels, waves);
    waves.EnemyToSpawn = std::make_shared<const engine::Template>(fight_sounds::soldier(
        enemy_with_health_bar(enemies_of_level(levels, GameManager::level_no))));
    const kit::SoldierTuning soldiers = enemies_of_level(levels, GameManager::level_no);
    for (const kit::VehicleKind kind : {kit::VehicleKind::humvee, kit::VehicleKind::heli}) {
        auto vehicle = std::make_shared<const engine::Template>(fight_sounds::vehicle(
            kit::vehicle_template(kit_names(), kind, vehicle_tuning(soldiers)), kind));
        (kind == kit::VehicleKind::heli ? waves.HeliToSpawn : waves.HumveeToSpawn) = vehicle;
    }
    waves.FirstLevelPos = map.tutorial_enemy_pos;
    waves.Player = &player;

    engine::SceneObject& gui_object = scene.create_object("ingamegui");
    gui_object.set_tag(tags::ingamegui);
    auto& manager = gui_object.add<GameManager>();
    auto& gui = gui_object.add<InGameGUI>();
    gui_object.add<MissionPointer>();
    manager.WaveSystem = &waves;
    gui.manager_script = &manager;
    gui.WaveSystem = &waves;
    // The completion report starts the moment the mission is won, before the scoring.
    engine::SceneObject& win_report = gui_object.add_child("level_complete_report");
    win_report.add<level_complete_analytics>();
    win_report.set_active(false);
    gui_object.add<WinReport>().report = &win_report;
    scene.create_object("level_start_report").add<level_Start_analytics>();
    house_ads::server_calling(scene);
    house_ads::interstitial(scene);
    auto& clock = gui_object.add<MissionClock>();
    clock.ingame_gui = &gui;
    clock.time_limits = levels.time_limit_seconds;

    engine::SceneObject& starter_object = scene.create_object("game_starter");
    auto& starter = starter_object.add<game_starter>();
    starter.SpawningPoints = refs(map.spawn_points);
    starter.WaveSystem = &waves;
    starter.Player = &player;
    starter.FpsPlayer = &player;
    starter.FirstLevelPos = map.first_level_pos;
    starter.ingameguiScript = &gui;
    if (auto* slots = player.get<kit::WeaponSlots>()) starter.WeaponsAvailable = slots->weapons;
    waves.StarterScript = &starter;
    waves.GameManagerScript = &manager;
    gui.StarterScript = &starter;
    gui.Weapons = player.find_child("camera");
    if (auto* health = player.get<kit::PlayerHealth>()) health->game_manager = &gui_object;

    build_mission_hud(scene, {gui_object, starter_object, player, gui, starter},
                      levels.gift_weapon);
}
