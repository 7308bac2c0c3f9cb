#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace app {

// What a person at the screen takes in, a glance at a time: an enemy in the view is noticed
// only once it has stayed in sight for a reaction time (longer far off and at the edge of the
// view); the one fought is kept while it is seen or briefly lost, else the noticed enemy nearest
// the sights takes its place; and being hit tells where the shots came from.
class HumanEyes {
public:
    // Seconds between two glances, and how long a target out of sight is remembered.
    static constexpr double glance_seconds = 0.1;
    static constexpr double memory_seconds = 1.5;
    // Half the width of the view in which enemies are noticed, and how far off they can be.
    static constexpr float view_half_degrees = 42.0f;
    static constexpr float sight_distance = 80.0f;

    explicit HumanEyes(engine::World& world) : world_(world) {}

    // A new mission: nothing noticed, nothing heard. The form scales every reaction time.
    void forget(float form = 1.0f);
    // Looks again when a glance is due.
    void look(const engine::SceneObject& eye, const engine::SceneObject& player);

    engine::SceneObject* target() const { return target_.get(); }
    bool target_in_sight() const { return target_ && target_in_sight_; }
    // Where the target was last seen, while it is remembered.
    std::optional<glm::vec3> last_seen() const;
    // Where the shots that hit the player came from, until the player has turned that way.
    std::optional<glm::vec3> heard_from() const { return heard_from_; }
    void faced_the_shots() { heard_from_.reset(); }
    // Whether the player lost health in the last few seconds.
    bool hurt_lately() const;
    // The living enemies the radar showed at the last glance (a look at the radar walks the
    // whole scene, so it is not taken every frame).
    std::vector<engine::SceneObject*> radar() const;

private:
    struct Spotting {
        engine::Ref<engine::SceneObject> enemy;
        double since = 0;
        double reaction = 0;
    };

    void glance(const engine::SceneObject& eye);
    void spot(engine::SceneObject& enemy, float distance, float off_centre_degrees,
              std::vector<Spotting>& still_seen);
    void choose_target(const engine::SceneObject& eye);
    void listen(const engine::SceneObject& player);
    double now() const;

    engine::World& world_;
    std::vector<Spotting> spotted_;
    std::vector<engine::Ref<engine::SceneObject>> radar_;
    engine::Ref<engine::SceneObject> target_;
    bool target_in_sight_ = false;
    glm::vec3 last_seen_{0.0f};
    double last_seen_at_ = 0;
    std::optional<glm::vec3> heard_from_;
    float health_before_ = -1;
    double hurt_at_ = -1e9;
    double next_glance_at_ = 0;
    float form_ = 1.0f;
};

}  // namespace app
