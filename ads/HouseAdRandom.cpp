#include "ads/HouseAdRandom.h"

#include "engine/core/World.h"

namespace {

// Any fixed number: the stream differs from the game's own while following its seed.
constexpr std::uint64_t house_ad_stream = 0x486f757365416473ull;

struct HouseAdStream {
    engine::Random random;
    std::uint64_t seeded_from = 0;
    bool seeded = false;
};

}  // namespace

engine::Random& house_ad_random(engine::World& world) {
    HouseAdStream& stream = world.service<HouseAdStream>();
    const std::uint64_t seed = world.random().seed();
    // A new seed for the world (the console's `seed`) starts this stream afresh too.
    if (!stream.seeded || stream.seeded_from != seed) {
        stream.random.reseed(seed ^ house_ad_stream);
        stream.seeded_from = seed;
        stream.seeded = true;
    }
    return stream.random;
}
