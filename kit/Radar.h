#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace kit {

// One enemy on the radar: its bearing clockwise from where the player faces, in degrees in
// (-180, 180], and how far away it is.
struct RadarBlip {
    float bearing = 0.0f;
    float distance = 0.0f;
};

// The HUD's radar: the living enemies (tag enemy_tag) within range around the player (tag
// player_tag) as blips for the renderer to draw. Shown and hidden with its object. The blips are
// gathered when asked for, at most once a frame, so a game nobody watches pays nothing for them.
class Radar : public engine::Component {
public:
    ENGINE_DESCRIBED(Radar)

    float range = 80.0f;
    // Set by the scene that builds the HUD (see GameNames).
    std::string player_tag;
    std::string enemy_tag;

    // Where everyone stands now, after the frame's movement once it has run.
    const std::vector<RadarBlip>& blips() const;

private:
    void gather() const;

    mutable std::vector<RadarBlip> blips_;
    mutable std::uint64_t gathered_in_frame_ = 0;
    mutable bool gathered_ = false;
};

}  // namespace kit
