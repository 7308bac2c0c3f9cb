#pragma once

#include <cstdint>

namespace engine {

// An object's layer (0..31) is the collision group of all its colliders; a query carries a mask
// of the layers it sees, one bit per layer.
inline constexpr int layer_count = 32;
inline constexpr std::uint32_t all_layers = ~0u;

inline constexpr bool is_valid_layer(int layer) {
    return layer >= 0 && layer < layer_count;
}

// The bit of a layer; a layer out of range has none, so no query sees it and nothing touches it.
inline constexpr std::uint32_t layer_bit(int layer) {
    return is_valid_layer(layer) ? 1u << layer : 0u;
}

// Every layer but one, as a ray from the player's eye that must not hit the player.
inline constexpr std::uint32_t mask_without(int layer) {
    return all_layers & ~layer_bit(layer);
}

}  // namespace engine
