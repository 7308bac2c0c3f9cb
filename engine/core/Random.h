#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of random draws, so a run with the same seed, save and input repeats exactly.
// The mapping from raw bits to ranges is our own, so results do not depend on the library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // A whole number in [min, max_exclusive); min when the range is empty.
    int range(int min, int max_exclusive);
    // A number in [min, max].
    float range(float min, float max);
    // A number in [0, 1].
    float value();

private:
    std::uint64_t seed_ = 1;
    std::mt19937_64 bits_;
};

}  // namespace engine
