#include "app/MissionAutopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "kit/EnemyHealth.h"
#include "kit/PlayerHealth.h"
#include "kit/WeaponSlots.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "startup/GameTags.h"
#include "startup/SavedGame.h"
#include "startup/SceneNames.h"

namespace app {

namespace {

constexpr float look_degrees_per_frame = 2.0f;
constexpr float on_target_degrees = 1.5f;
constexpr float too_close = 9.0f;
constexpr double seconds_between_pauses = 45.0;
constexpr int player_layer = 8;
// Every third won mission the autopilot watches a video to double its coins.
constexpr int wins_per_double_coins = 3;

engine::SceneObject* top_most(engine::SceneObject* object) {
    while (object && object->parent()) object = object->parent();
    return object;
}

float degrees_between_on_ground(const glm::vec3& facing, const glm::vec3& wanted) {
    const float cross = facing.z * wanted.x - facing.x * wanted.z;
    const float dot = facing.x * wanted.x + facing.z * wanted.z;
    return glm::degrees(std::atan2(cross, dot));
}

float elevation_degrees(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
}

float look_axis(float degrees) {
    return std::clamp(degrees / look_degrees_per_frame, -1.0f, 1.0f);
}

// Two opposite directions held as one axis: both at once cancel out.
float axis_of(bool positive, bool negative) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

}  // namespace

double MissionAutopilot::now() const {
    return world_.clock().unscaled_time_precise();
}

std::vector<std::string> MissionAutopilot::look() {
    std::vector<std::string> events;
    if (ads_.look(events)) return events;
    const std::string& scene = world_.active_scene().name();
    if (scene == scene_names::main_menu) {
        release_controls();
        for (std::string& event : menu_.look()) events.push_back(std::move(event));
    } else if (scene == scene_names::mission) {
        play_mission(events);
    }
    return events;
}

void MissionAutopilot::play_mission(std::vector<std::string>& events) {
    auto* gui = world_.find_component<InGameGUI>();
    if (!gui) return;
    if (gui->is_game_ended) {
        release_controls();
        // The end sequence shows its panel, with the coins paid, a second after the result.
        const bool won = hands_.is_active("level_success_panel");
        if (!ended_at_ && (won || hands_.is_active("level_fail_panel"))) note_end(events, won);
        close_end_panels();
        return;
    }
    ended_at_.reset();
    doubled_this_mission_ = false;
    if (hands_.tap_when_active("start_button")) {
        mission_started_at_ = now();
        next_pause_at_ = now() + seconds_between_pauses;
        return;
    }
    if (hands_.tap_when_active("resume_button")) return;
    if (hands_.is_active("TutSecondLevel") && hands_.tap_when_active("WeaponSwitchButton")) return;
    pause_now_and_then();
    fight();
}

// Gift, armour and prompt panels stand over the end panel until they are closed; the autopilot
// declines to rate and to share.
void MissionAutopilot::close_end_panels() {
    for (const char* close : {"ok_button", "no_button", "close_button"}) {
        if (hands_.tap_when_active(close)) return;
    }
    if (!doubled_this_mission_ && wins_ % wins_per_double_coins == 0 &&
        hands_.tap_when_active("double_coins_button")) {
        doubled_this_mission_ = true;
        return;
    }
    if (hands_.tap_when_active("next_button")) return;
    hands_.tap_when_active("restart_button");
}

void MissionAutopilot::pause_now_and_then() {
    if (now() < next_pause_at_) return;
    next_pause_at_ = now() + seconds_between_pauses;
    release_controls();
    hands_.tap_when_active("PauseButton");
}

void MissionAutopilot::fight() {
    engine::SceneObject* player = world_.find_with_tag(tags::Player);
    engine::SceneObject* eye = player ? player->find_child("camera") : nullptr;
    if (!eye) return;
    const std::optional<Target> target = nearest_enemy(eye->transform().position());
    if (!target) {
        release_controls();
        return;
    }
    if (!target->visible) reload_when_low(*player);
    use_items(*player);
    aim_and_fire(*eye, *target);
    move(*player, *target);
}

// A med kit when badly hurt; an air strike when a crowd is left and the last strike is long past.
void MissionAutopilot::use_items(const engine::SceneObject& player) {
    constexpr float badly_hurt = 40.0f;
    constexpr std::size_t crowd = 3;
    constexpr double seconds_between_strikes = 20.0;
    const auto* health = player.get<kit::PlayerHealth>();
    if (health && health->health_percent() < badly_hurt &&
        saved::medic_pack_count.get(world_.prefs()) > 0) {
        hands_.tap_when_active("medi_kit_button");
        return;
    }
    std::size_t alive = 0;
    for (engine::SceneObject* enemy : world_.find_all_with_tag(tags::Flesh)) {
        const auto* enemy_health = enemy->get<kit::EnemyHealth>();
        if (enemy_health && !enemy_health->is_dead) ++alive;
    }
    if (alive >= crowd && now() >= next_strike_at_ &&
        saved::air_strike_count.get(world_.prefs()) > 0) {
        next_strike_at_ = now() + seconds_between_strikes;
        hands_.tap_when_active("air_strike_button");
    }
}

// Between fights a player tops the clip up rather than run dry in the next one.
void MissionAutopilot::reload_when_low(const engine::SceneObject& player) {
    const auto* slots = player.get<kit::WeaponSlots>();
    const kit::Weapon* weapon = slots ? slots->current_weapon() : nullptr;
    if (!weapon || weapon->is_reloading() || weapon->rounds_in_clip * 2 > weapon->clip_size) return;
    world_.input().pulse(engine::Action::reload);
}

std::optional<MissionAutopilot::Target> MissionAutopilot::nearest_enemy(
    const glm::vec3& eye) const {
    auto& space = world_.service<engine::PhysicsSpace>();
    std::optional<Target> best;
    for (engine::SceneObject* enemy : world_.find_all_with_tag(tags::Flesh)) {
        auto* health = enemy->get<kit::EnemyHealth>();
        if (!health || health->is_dead) continue;
        engine::SceneObject* body = enemy->find_child("body");
        Target seen{enemy, (body ? body : enemy)->transform().position(), 0, false};
        seen.distance = glm::distance(eye, seen.aim_point);
        const auto hit = space.ray_cast(eye, seen.aim_point - eye, seen.distance + 1.0f,
                                        engine::mask_without(player_layer));
        seen.visible = hit && top_most(hit->object) == enemy;
        const bool better = !best || (seen.visible && !best->visible) ||
                            (seen.visible == best->visible && seen.distance < best->distance);
        if (better) best = seen;
    }
    return best;
}

void MissionAutopilot::aim_and_fire(const engine::SceneObject& eye, const Target& target) {
    const glm::vec3 facing = eye.transform().forward();
    const glm::vec3 wanted = glm::normalize(target.aim_point - eye.transform().position());
    const float yaw_error = degrees_between_on_ground(facing, wanted);
    const float pitch_error = elevation_degrees(wanted) - elevation_degrees(facing);
    engine::Input& input = world_.input();
    input.drive(engine::Action::look_right, -look_axis(yaw_error));
    input.drive(engine::Action::look_up, look_axis(pitch_error));
    const bool on_target =
        std::abs(yaw_error) < on_target_degrees && std::abs(pitch_error) < on_target_degrees;
    input.drive(engine::Action::fire, target.visible && on_target ? 1.0f : 0.0f);
}

void MissionAutopilot::move(const engine::SceneObject& player, const Target& target) {
    notice_when_stuck(player.transform().position(), !target.visible);
    const bool side_stepping = now() < side_step_until_;
    const bool strafing = target.visible && std::fmod(now(), 6.0) < 1.5;
    const bool strafe_left = std::fmod(now(), 12.0) < 6.0;
    const bool forward = !target.visible;
    const bool back = target.visible && target.distance < too_close;
    const bool left = (side_stepping && step_left_) || (strafing && strafe_left);
    const bool right = (side_stepping && !step_left_) || (strafing && !strafe_left);
    engine::Input& input = world_.input();
    input.drive(engine::Action::move_forward, axis_of(forward, back));
    input.drive(engine::Action::move_right, axis_of(right, left));
}

// Walking into a wall gets nowhere: a player steps aside and tries again from there.
void MissionAutopilot::notice_when_stuck(const glm::vec3& position, bool walking) {
    constexpr double check_every = 2.0;
    constexpr float enough_progress = 1.0f;
    if (now() - last_check_at_ < check_every) return;
    if (walking && glm::distance(position, last_position_) < enough_progress) {
        side_step_until_ = now() + 1.5;
        step_left_ = !step_left_;
    }
    last_position_ = position;
    last_check_at_ = now();
}

void MissionAutopilot::release_controls() {
    for (engine::Action action : engine::all_actions) world_.input().drive(action, 0.0f);
}

void MissionAutopilot::note_end(std::vector<std::string>& events, bool won) {
    ended_at_ = now();
    if (won) ++wins_;
    auto* gui = world_.find_component<InGameGUI>();
    MissionResult result{GameManager::level_no,
                         won,
                         GameManager::soldier_killed,
                         GameManager::head_shot_count,
                         won && gui ? gui->total_coins : 0,
                         mission_started_at_ ? now() - *mission_started_at_ : 0.0};
    results_.push_back(result);
    events.push_back(describe(result, results_.size()));
}

std::string describe(const MissionResult& result, std::size_t number) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "mission %zu: level %d %s, kills %d, head shots %d, coins %d, %.1f s", number,
                  result.level, result.won ? "won" : "lost", result.kills, result.head_shots,
                  result.coins, result.seconds);
    return line;
}

}  // namespace app
