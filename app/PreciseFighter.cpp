/*
 * Fights with a sure aim by setting the look, fire and move controls anew on each call. It picks
 * one target among the living enemies, turns towards it at a capped rate, fires once both angles
 * are close enough, and walks up, backs off or strafes depending on sight and distance. The only
 * things remembered between calls here are the progress check and the side step that gets the
 * player past an obstacle.
 */
#include "app/PreciseFighter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace app {

namespace {

// An error of this many degrees or more gives full deflection and a smaller one a proportional
// share, so the turn slows near the target: 5 degrees give 1, 1 degree gives 0.5.
constexpr float look_degrees_per_frame = 2.0f;
constexpr float on_target_degrees = 1.5f;
constexpr float too_close = 9.0f;

float look_axis(float degrees) {
    return std::clamp(degrees / look_degrees_per_frame, -1.0f, 1.0f);
}

}  // namespace

double PreciseFighter::now() const {
    return world_.clock().unscaled_time_precise();
}

void PreciseFighter::fight() {
    engine::SceneObject* player = find_player(world_);
    engine::SceneObject* eye = find_eye(world_);
    if (!player || !eye) return;
    const std::vector<engine::SceneObject*> enemies = living_enemies(world_);
    const std::optional<Sighting> target = nearest_enemy(eye->transform().position(), enemies);
    // With nobody left the controls must be let go, or the last frame's input could carry on.
    if (!target) {
        release_controls(world_);
        return;
    }
    // nearest_enemy prefers visible enemies, so a hidden target means that none is in sight and
    // there is time to reload.
    if (!target->visible) chores_.reload_when_low(*player);
    chores_.use_items(*player, enemies);
    aim_and_fire(*eye, *target);
    move(*player, *target);
}

std::optional<Sighting> PreciseFighter::nearest_enemy(
    const glm::vec3& eye, const std::vector<engine::SceneObject*>& enemies) const {
    std::optional<Sighting> best;
    for (engine::SceneObject* enemy : enemies) {
        const Sighting seen = sight_of(world_, eye, *enemy);
        // Sight counts before distance: a visible enemy at 30 beats a hidden one at 5. Among
        // equals the nearer wins, and a tie keeps the earlier one.
        const bool better = !best || (seen.visible && !best->visible) ||
                            (seen.visible == best->visible && seen.distance < best->distance);
        if (better) best = seen;
    }
    return best;
}

void PreciseFighter::aim_and_fire(const engine::SceneObject& eye, const Sighting& target) {
    const glm::vec3 facing = eye.transform().forward();
    const glm::vec3 wanted = glm::normalize(target.aim_point - eye.transform().position());
    const float yaw_error = degrees_between_on_ground(facing, wanted);
    const float pitch_error = elevation_degrees(wanted) - elevation_degrees(facing);
    engine::Input& input = world_.input();
    // The sign is turned because a positive yaw error calls for a turn to the left, while this
    // action counts right as positive.
    input.drive(engine::Action::look_right, -look_axis(yaw_error));
    input.drive(engine::Action::look_up, look_axis(pitch_error));
    const bool on_target =
        std::abs(yaw_error) < on_target_degrees && std::abs(pitch_error) < on_target_degrees;
    // Driven to 0 as well, so the trigger is released once the target hides or slips off aim. With
    // a yaw error of 3 degrees the view turns at full rate and holds fire.
    input.drive(engine::Action::fire, target.visible && on_target ? 1.0f : 0.0f);
}

void PreciseFighter::move(const engine::SceneObject& player, const Sighting& target) {
    notice_when_stuck(player.transform().position(), !target.visible);
    const bool side_stepping = now() < side_step_until_;
    // Strafes for the first 1.5 s of every 6 s, changing sides each time: at 7 s the remainders
    // are 1 and 7, so it strafes right.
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
void PreciseFighter::notice_when_stuck(const glm::vec3& position, bool walking) {
    constexpr double check_every = 2.0;
    constexpr float enough_progress = 1.0f;
    if (now() - last_check_at_ < check_every) return;
    // Less than 1 unit covered since the last check, 2 s or more ago, counts as stuck. The side
    // step lasts 1.5 s and changes sides each time, so a side that is blocked too is not tried
    // twice running.
    if (walking && glm::distance(position, last_position_) < enough_progress) {
        side_step_until_ = now() + 1.5;
        step_left_ = !step_left_;
    }
    // Updated even when not walking, so that a later check does not measure from a place left long
    // ago.
    last_position_ = position;
    last_check_at_ = now();
}

}  // namespace app
