#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/ClipRef.h"
#include "engine/core/Reflection.h"

namespace kit {

// The aircraft of an air strike. It climbs to `altitude` above the target point as it starts,
// flies level along its facing, drops its bombs as it passes over the target point, then flies on
// for a while and removes itself. Every living enemy within blast_radius of the target takes
// bomb_damage; every vehicle
// under it (within blast_radius on the ground, whatever its height) is wrecked. Without a target
// set before its first frame it bombs the point it faces: where the player stands, else
// target_distance ahead. Its engines are heard from its object as it comes in, and the bombs' blast
// as they fall.
class AirStrikeJet : public engine::Component {
public:
    ENGINE_DESCRIBED(AirStrikeJet)

    float speed = 40.0f;
    float blast_radius = 25.0f;
    float bomb_damage = 400.0f;
    float target_distance = 10.2f;
    // Metres above the target point it flies at.
    float altitude = 25.0f;
    // Scaled seconds it flies on after the bombs before it is gone.
    float leave_seconds = 3.0f;
    bool has_bombed = false;
    engine::ClipRef flight_sound;
    float flight_volume = 0.8f;
    engine::ClipRef blast_sound;
    float blast_volume = 1.0f;
    // Set by the jet's template (see GameNames).
    std::string player_tag;

    void started() override;
    void frame() override;

    void set_target(const glm::vec3& point) { target_ = point; }
    std::optional<glm::vec3> target() const { return target_; }

private:
    glm::vec3 flight_direction() const;
    bool is_past_target() const;
    void bomb();

    std::optional<glm::vec3> target_;
};

}  // namespace kit
