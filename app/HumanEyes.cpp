/*
 * Turns the scene into what a player would have noticed, refreshed at most once per glance
 * interval. Within a refresh, glance() rebuilds the list of enemies in sight, choose_target()
 * picks from that list, and listen() compares the player's health with the last reading to detect
 * a hit. That order matters, because the later steps read what glance() has just stored. Between
 * refreshes the stored answers stand, though ages such as hurt_lately() are still measured against
 * the running clock.
 */
#include "app/HumanEyes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Battlefield.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/PlayerHealth.h"

namespace app {

namespace {

// A person reacts in a quarter to half a second, and later to what is far or off to the side.
constexpr float quickest_reaction = 0.25f;
constexpr float slowest_reaction = 0.45f;
// Angle and distance add to the random base, and the form then scales the sum. At form 1, an enemy
// 30 degrees off and 40 metres away adds 0.18 + 0.16 seconds, so it is noticed after about 0.59 to
// 0.79 seconds.
constexpr float reaction_per_degree = 0.006f;
constexpr float reaction_per_metre = 0.004f;
// Shots heard within this long of a hit are the ones that hit.
constexpr double shot_heard_seconds = 1.0;
constexpr double hurt_memory_seconds = 3.0;
// When choosing among noticed enemies a metre away counts like this many degrees off the sights.
constexpr float degrees_per_metre = 0.5f;

float degrees_off_view(const glm::vec3& forward, const glm::vec3& direction) {
    const float cosine = glm::dot(glm::normalize(forward), glm::normalize(direction));
    // Rounding can push the cosine of two nearly parallel unit vectors just past 1, where acos
    // gives NaN, so it is clamped first.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

double HumanEyes::now() const {
    return world_.clock().scaled_time_precise();
}

// The health of -1 marks that no reading has been taken, so the first listen() of a mission
// records a value and reports no hit. The far past hurt time keeps hurt_lately() false until a
// real hit. The last seen position needs no reset, as last_seen() withholds it while there is no
// target.
void HumanEyes::forget(float form) {
    form_ = form;
    spotted_.clear();
    radar_.clear();
    target_ = nullptr;
    target_in_sight_ = false;
    heard_from_.reset();
    health_before_ = -1;
    hurt_at_ = -1e9;
    next_glance_at_ = 0;
}

void HumanEyes::look(const engine::SceneObject& eye, const engine::SceneObject& player) {
    if (now() < next_glance_at_) return;
    next_glance_at_ = now() + glance_seconds;
    glance(eye);
    choose_target(eye);
    listen(player);
}

std::optional<glm::vec3> HumanEyes::last_seen() const {
    if (!target_) return std::nullopt;
    return last_seen_;
}

bool HumanEyes::hurt_lately() const {
    return now() - hurt_at_ < hurt_memory_seconds;
}

// The stored list can be a glance old, so an enemy that has since gone or died is filtered out
// here.
std::vector<engine::SceneObject*> HumanEyes::radar() const {
    std::vector<engine::SceneObject*> living;
    for (const auto& enemy : radar_) {
        const auto* health = enemy ? enemy->get<kit::EnemyHealth>() : nullptr;
        if (health && !health->is_dead) living.push_back(enemy.get());
    }
    return living;
}

// Only enemies inside the view are looked at, so a glance costs a ray for each of those alone.
void HumanEyes::glance(const engine::SceneObject& eye) {
    const glm::vec3 at = eye.transform().position();
    const glm::vec3 forward = eye.transform().forward();
    std::vector<Spotting> still_seen;
    target_in_sight_ = false;
    const std::vector<engine::SceneObject*> enemies = living_enemies(world_);
    // The radar takes the whole list before any view test, so it also holds enemies behind the
    // player or behind walls.
    radar_.assign(enemies.begin(), enemies.end());
    for (engine::SceneObject* enemy : enemies) {
        const glm::vec3 to_enemy = aim_point_of(*enemy) - at;
        const float distance = glm::length(to_enemy);
        // An enemy practically at the eye gives no direction to normalise, so it is skipped along
        // with those out of range.
        if (distance > sight_distance || distance < 1e-3f) continue;
        const float off_centre = degrees_off_view(forward, to_enemy);
        if (off_centre > view_half_degrees) continue;
        const Sighting seen = sight_of(world_, at, *enemy);
        if (!seen.visible) continue;
        // The current target needs no new reaction time: if it shows again while still remembered,
        // it counts as in sight at once.
        if (enemy == target_.get()) {
            target_in_sight_ = true;
            last_seen_ = seen.aim_point;
            last_seen_at_ = now();
        }
        spot(*enemy, distance, off_centre, still_seen);
    }
    // Enemies not seen in this glance drop out here, so one that steps behind a wall and returns
    // has to be noticed afresh.
    spotted_ = std::move(still_seen);
}

void HumanEyes::spot(engine::SceneObject& enemy, float distance, float off_centre_degrees,
                     std::vector<Spotting>& still_seen) {
    const auto known = std::find_if(spotted_.begin(), spotted_.end(),
                                    [&](const Spotting& s) { return s.enemy.get() == &enemy; });
    // A known enemy keeps its first sighting time and its drawn reaction. Drawing again at each
    // glance would restart the wait, and it might never be noticed.
    if (known != spotted_.end()) {
        still_seen.push_back(*known);
        return;
    }
    const float reaction =
        form_ * (world_.random().range(quickest_reaction, slowest_reaction) +
                 reaction_per_degree * off_centre_degrees + reaction_per_metre * distance);
    still_seen.push_back({&enemy, now(), reaction});
}

void HumanEyes::choose_target(const engine::SceneObject& eye) {
    const auto* health = target_ ? target_->get<kit::EnemyHealth>() : nullptr;
    if (health && health->is_dead) target_ = nullptr;
    // A target lost for less than the memory time is kept, yet the search below still runs, so
    // another noticed enemy can replace it meanwhile.
    if (target_ && !target_in_sight_ && now() - last_seen_at_ > memory_seconds) target_ = nullptr;
    // A target in sight is never swapped for a better placed one, which keeps the aim from jumping
    // between enemies.
    if (target_in_sight_) return;
    const glm::vec3 at = eye.transform().position();
    const glm::vec3 forward = eye.transform().forward();
    const Spotting* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    for (const Spotting& spotting : spotted_) {
        if (!spotting.enemy || now() - spotting.since < spotting.reaction) continue;
        const glm::vec3 to_enemy = aim_point_of(*spotting.enemy) - at;
        // The lowest score wins. An enemy 10 degrees off at 40 metres scores 10 + 20 = 30, and
        // loses to one 20 degrees off at 10 metres, which scores 20 + 5 = 25.
        const float score =
            degrees_off_view(forward, to_enemy) + degrees_per_metre * glm::length(to_enemy);
        if (score < best_score) {
            best = &spotting;
            best_score = score;
        }
    }
    if (!best) return;
    target_ = best->enemy;
    // The candidates were all seen in the glance just made, so the new target is in sight by
    // definition.
    target_in_sight_ = true;
    last_seen_ = aim_point_of(*target_);
    last_seen_at_ = now();
}

// A hit is heard from the nearest enemy who fired just before it.
void HumanEyes::listen(const engine::SceneObject& player) {
    const auto* health = player.get<kit::PlayerHealth>();
    if (!health) return;
    // Worn armour takes a hit before the hit points do; either way the player felt it.
    const float left = health->hit_points + health->armour;
    // Only a drop in the total counts. Going from 150 to 130 is a hit, while healing or new armour
    // just raises the reading that the next call compares with.
    const bool hit = health_before_ >= 0 && left < health_before_;
    health_before_ = left;
    if (!hit) return;
    hurt_at_ = now();
    const glm::vec3 position = player.transform().position();
    float nearest = std::numeric_limits<float>::max();
    for (engine::SceneObject* enemy : radar()) {
        const auto* mind = enemy->get<kit::EnemyAI>();
        // A negative shot time is passed over, as is a shot too old to have caused this hit. If no
        // enemy qualifies, the earlier heard position is left as it was.
        if (!mind || mind->last_shot_time() < 0 ||
            now() - mind->last_shot_time() > shot_heard_seconds) {
            continue;
        }
        const float distance = glm::distance(enemy->transform().position(), position);
        if (distance < nearest) {
            nearest = distance;
            heard_from_ = enemy->transform().position();
        }
    }
}

}  // namespace app
