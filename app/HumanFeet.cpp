/*
 * Turns what the eyes report into the two move axes, one decision per call of `move`. Cover comes
 * first and holds the feet until it is left, then a target in sight brings sidesteps, a target
 * just lost brings a standstill, and no target brings a walk from spot to spot. The timers are
 * absolute moments on the world's scaled clock, compared with `now()`. `walk_to` does the steering
 * for cover and for spots, while the sidestep drives the axes itself.
 */
#include "app/HumanFeet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/Battlefield.h"
#include "app/GroundSpots.h"
#include "engine/input/Input.h"
#include "kit/EnemyAI.h"
#include "kit/PlayerHealth.h"

namespace app {

namespace {

constexpr float walking_share = 0.55f;
constexpr float arrived_distance = 1.2f;
constexpr double spot_patience_seconds = 4.0;
constexpr float too_close = 6.0f;
// Cover: how hurt is hurt, how long a player stays down, and how soon they duck again.
constexpr float hurt_percent = 50.0f;
constexpr double cover_seconds = 2.5;
constexpr double cover_again_seconds = 6.0;
constexpr std::size_t most_threats = 5;

}  // namespace

double HumanFeet::now() const {
    return world_.clock().scaled_time_precise();
}

// Zero lies in the past for the timers, so cover and a sidestep are allowed at once.
// `spot_chosen_at_` and `walked_from_` can keep old values because they are read only while
// `spot_` is set, and both are written along with it.
void HumanFeet::mission_started() {
    cover_.reset();
    leave_cover_at_ = next_cover_at_ = 0;
    spot_.reset();
    wait_until_ = sidestep_until_ = next_sidestep_at_ = 0;
}

void HumanFeet::move(const engine::SceneObject& player, std::optional<glm::vec3> focus,
                     bool reloading) {
    if (cover_) {
        stay_in_cover(player, reloading);
        return;
    }
    if (wants_cover(player, reloading)) {
        take_cover(player);
        // The search may find no cover; the player then fights on in the same call.
        if (cover_) return;
    }
    if (eyes_.target_in_sight()) {
        sidestep_now_and_then(player);
    } else if (eyes_.target()) {
        // Just lost from sight: a player waits a moment for it to show again.
        walk_to(player, player.transform().position(), 0.0f);
    } else {
        walk_between_spots(player, focus);
    }
}

bool HumanFeet::wants_cover(const engine::SceneObject& player, bool reloading) const {
    if (now() < next_cover_at_ || !eyes_.target_in_sight()) return false;
    // A reload with the target in sight is reason enough; otherwise low health counts only
    // together with a recent hit.
    if (reloading) return true;
    const auto* health = player.get<kit::PlayerHealth>();
    return health && health->health_percent() < hurt_percent && eyes_.hurt_lately();
}

// Out of sight of every enemy that knows where the player is and is near enough to shoot.
void HumanFeet::take_cover(const engine::SceneObject& player) {
    // Set before the search, so a failed one also waits six seconds instead of running again each
    // frame. After a stay of 2.5 seconds, about 3.5 remain before the next duck.
    next_cover_at_ = now() + cover_again_seconds;
    const glm::vec3 feet = player.transform().position();
    std::vector<std::pair<float, glm::vec3>> threats;
    for (engine::SceneObject* enemy : eyes_.radar()) {
        const auto* mind = enemy->get<kit::EnemyAI>();
        const glm::vec3 position = enemy->transform().position();
        const float distance = glm::distance(position, feet);
        if (mind && mind->isenemyfound && distance <= mind->sight_distance) {
            threats.emplace_back(distance, eye_above(position));
        }
    }
    // Nearest first, so that the cut below drops the farthest: of eight threats the five closest
    // stay.
    std::sort(threats.begin(), threats.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    if (threats.size() > most_threats) threats.resize(most_threats);
    std::vector<glm::vec3> eyes;
    for (const auto& threat : threats) eyes.push_back(threat.second);
    cover_ = cover_from(world_, feet, eyes);
    if (cover_) leave_cover_at_ = now() + cover_seconds;
}

void HumanFeet::stay_in_cover(const engine::SceneObject& player, bool reloading) {
    walk_to(player, *cover_, 1.0f);
    // A reload that outlasts the time in cover keeps the player there until it ends.
    if (now() >= leave_cover_at_ && !reloading) cover_.reset();
}

// In a fight a player mostly stands and shoots, steps aside now and then, and backs away from
// an enemy who comes too close.
void HumanFeet::sidestep_now_and_then(const engine::SceneObject& player) {
    engine::Random& random = world_.random();
    // The longest step (0.9 s) is shorter than the shortest gap (2.5 s), so a step ends before the
    // next is drawn.
    if (now() >= next_sidestep_at_) {
        next_sidestep_at_ = now() + random.range(2.5f, 5.0f);
        sidestep_until_ = now() + random.range(0.4f, 0.9f);
        sidestep_way_ = random.value() < 0.5f ? -1.0f : 1.0f;
    }
    float back = 0.0f;
    if (engine::SceneObject* target = eyes_.target()) {
        if (glm::distance(target->transform().position(), player.transform().position()) <
            too_close) {
            back = -1.0f;
        }
    }
    world_.input().drive(engine::Action::move_forward, back);
    world_.input().drive(engine::Action::move_right,
                         now() < sidestep_until_ ? sidestep_way_ * walking_share : 0.0f);
}

void HumanFeet::walk_between_spots(const engine::SceneObject& player,
                                   std::optional<glm::vec3> focus) {
    if (now() < wait_until_) {
        walk_to(player, player.transform().position(), 0.0f);
        return;
    }
    if (spot_ && now() - spot_chosen_at_ > spot_patience_seconds) {
        // The spot was not reached: that way leads into a wall.
        const glm::vec3 way = flattened(*spot_ - walked_from_);
        choose_next_spot(
            player, focus,
            glm::length(way) > 0.1f ? std::optional(glm::normalize(way)) : std::nullopt);
    } else if (!spot_) {
        choose_next_spot(player, focus, std::nullopt);
    }
    // With no waypoint found, the next call searches again.
    if (!spot_) return;
    if (walk_to(player, *spot_, walking_share)) {
        spot_.reset();
        wait_until_ = now() + world_.random().range(0.6f, 1.6f);
    }
}

void HumanFeet::choose_next_spot(const engine::SceneObject& player, std::optional<glm::vec3> focus,
                                 std::optional<glm::vec3> not_towards) {
    const glm::vec3 feet = player.transform().position();
    glm::vec3 bearing = focus ? flattened(*focus - feet) : flattened(player.transform().forward());
    // A focus almost straight above, below or at the feet gives no usable heading to normalize, so
    // the player's facing stands in.
    if (glm::length(bearing) < 0.1f) bearing = flattened(player.transform().forward());
    spot_ = waypoint_towards(world_, feet, glm::normalize(bearing), not_towards);
    spot_chosen_at_ = now();
    walked_from_ = feet;
}

// Drives the move axes towards a spot at a share of full speed; true once there.
bool HumanFeet::walk_to(const engine::SceneObject& player, const glm::vec3& spot, float share) {
    engine::Input& input = world_.input();
    const glm::vec3 way = flattened(spot - player.transform().position());
    // A share of zero means stand still, yet the answer still tells whether the spot is within
    // reach.
    if (glm::length(way) < arrived_distance || share <= 0.0f) {
        input.drive(engine::Action::move_forward, 0.0f);
        input.drive(engine::Action::move_right, 0.0f);
        return glm::length(way) < arrived_distance;
    }
    // Turns the world direction into the player's own axes, where forward is negative z. For an
    // unturned player and a spot straight along negative z, local is (0, 0, -1), so a share of
    // 0.55 drives right by 0 and forward by 0.55.
    const glm::vec3 local = glm::inverse(player.transform().rotation()) * glm::normalize(way);
    input.drive(engine::Action::move_right, local.x * share);
    input.drive(engine::Action::move_forward, -local.z * share);
    return false;
}

}  // namespace app
