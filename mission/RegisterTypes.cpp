/*
 * Registers the mission's component types with the engine, one call per class, all from a single
 * function. Each call names its class as a template argument, which is why every component's
 * header is included above. A new component therefore needs two additions here, its include and
 * its own line.
 */
#include "mission/RegisterTypes.h"
#include "mission/LevelAnalytics.h"
#include "mission/LossReport.h"
#include "mission/WinReport.h"

#include "mission/AmmoReadout.h"
#include "mission/ArmourVest.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GameManager.h"
#include "mission/GiftPanelController.h"
#include "mission/HealFlash.h"
#include "mission/HealthReadout.h"
#include "mission/InGameGUI.h"
#include "mission/LevelMarkers.h"
#include "mission/MakeCrossHairRed.h"
#include "mission/MissionClock.h"
#include "mission/MissionPointer.h"
#include "mission/PainFade.h"
#include "mission/PlayerSpeedSlider.h"
#include "mission/RadarHandler.h"
#include "mission/array_start_pos.h"
#include "mission/clip_size_manager.h"
#include "mission/game_starter.h"
#include "mission/health_bar_controller.h"
#include "mission/interactive_sound_player.h"
#include "mission/radial_slider_zoom.h"
#include "mission/reward_video_interface.h"
#include "mission/store_item_controller.h"

// Takes no world, so the types are registered with the engine as a whole. Nothing here guards
// against a second call; what that does is up to engine::register_type.
void register_mission_types() {
    engine::register_type<AmmoReadout>();
    engine::register_type<ArmourVest>();
    engine::register_type<LossReport>();
    engine::register_type<EnemyWaveSystem>();
    engine::register_type<HealFlash>();
    engine::register_type<GameManager>();
    engine::register_type<GiftPanelController>();
    // One header can supply several types: the three analytics components share LevelAnalytics.h,
    // yet each has its own call.
    engine::register_type<level_Start_analytics>();
    engine::register_type<level_complete_analytics>();
    engine::register_type<Level_Fail_Analytics>();
    engine::register_type<WinReport>();
    engine::register_type<HealthReadout>();
    engine::register_type<InGameGUI>();
    engine::register_type<MissionPointer>();
    engine::register_type<LevelMarker>();
    // The markers derived from LevelMarker add no members, but they are classes of their own and
    // are registered beside their base.
    engine::register_type<EnemyGizmo>();
    engine::register_type<draw_gizmos>();
    engine::register_type<MakeCrossHairRed>();
    engine::register_type<MissionClock>();
    engine::register_type<PainFade>();
    engine::register_type<PlayerSpeedSlider>();
    engine::register_type<RadarHandler>();
    engine::register_type<array_start_pos>();
    engine::register_type<clip_size_manager>();
    engine::register_type<game_starter>();
    engine::register_type<health_bar_controller>();
    engine::register_type<interactive_sound_player>();
    engine::register_type<radial_slider_zoom>();
    engine::register_type<reward_video_interface>();
    engine::register_type<store_item_controller>();
}
