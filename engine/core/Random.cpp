/*
 * Turns one seeded stream of 64-bit draws into bounded numbers by fixed arithmetic.
 */
#include "engine/core/Random.h"

namespace engine {

__extension__ typedef unsigned __int128 wide_bits;

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    bits_.seed(seed);
}

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
    // The high half of the product scales the draw: with span 6, a raw value of 2^63 gives 3.
    const auto draw = static_cast<std::uint64_t>((static_cast<wide_bits>(bits_()) * span) >> 64);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw));
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    // Dividing by 2^53 - 1 lets the highest 53-bit draw reach exactly 1.
    constexpr double top = static_cast<double>(1ull << 53);
    return static_cast<float>(static_cast<double>(bits_() >> 11) / (top - 1.0));
}

}  // namespace engine
