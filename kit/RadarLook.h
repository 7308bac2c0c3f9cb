#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/OverlayLook.h"

namespace kit {

// The radar beside it drawn over the HUD: a green disc with its rings, the player at the middle
// and a red dot for every blip, placed by bearing and distance within the radar's range.
class RadarLook : public engine::OverlayLook {
public:
    ENGINE_DESCRIBED(RadarLook)

    void refresh() override;
};

}  // namespace kit
