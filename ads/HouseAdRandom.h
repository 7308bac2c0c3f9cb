#pragma once

#include "engine/core/Random.h"

namespace engine {
class World;
}

// The draws of the house ads (which picture to fetch, which game to show) come from a stream of
// their own, seeded from the world's seed: a download that arrives a frame earlier or later, or
// a banner that turns once more, never changes the course of a mission.
engine::Random& house_ad_random(engine::World& world);
