#pragma once

#include <algorithm>

namespace app {

// A weapon's worth to a player: the damage it deals over a clip and the reload after it.
inline float sustained_damage(float damage, int clip_size, float fire_rate, float reload_time) {
    if (fire_rate <= 0.0f || clip_size <= 0) return 0.0f;
    const float clip = static_cast<float>(clip_size);
    return damage * clip / (clip / fire_rate + std::max(reload_time, 0.0f));
}

}  // namespace app
