#pragma once

#include <cstddef>

namespace engine {

// How long and how much the game lets one web request take. A reply that needs more fails, so a
// slow or hostile server can neither hold a request open for ever nor fill the memory.
struct WebLimits {
    double connect_timeout_seconds = 10.0;
    double total_timeout_seconds = 30.0;
    std::size_t largest_body_bytes = 16u << 20;
    // Pictures wider or taller than this are refused before they are decoded.
    int largest_picture_side = 4096;
};

}  // namespace engine
