/*
 * Gives timed sequences their ownership and their waits. A coroutine starts suspended, so its
 * promise's world has to be set before it first reaches a Wait; awaiting one then stores a
 * condition in resume_when for the runner to test. Sequence owns the coroutine frame until release
 * hands it over.
 */
#include "engine/core/Sequence.h"

#include <exception>
#include <string>

#include "engine/core/World.h"

namespace engine {

// Sums of 1/60 s steps carry rounding; a wait of 5 s must end on frame 300, not 301.
constexpr double clock_tolerance = 1e-6;

void Sequence::promise_type::unhandled_exception() {
    std::string reason = "unknown error";
    try {
        // Rethrows the exception being handled to learn its type; anything not derived from
        // std::exception keeps "unknown error".
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    if (world) world->log().error("a timed sequence stopped on an error: " + reason);
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// Afterwards the destructor does nothing, and the caller must destroy the handle.
Sequence::Handle Sequence::release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
}

Wait next_frame() {
    return {[](World& world) {
        const auto frame = world.clock().frame_count();
        return std::function<bool()>(
            [&world, frame] { return world.clock().frame_count() > frame; });
    }};
}

Wait wait_seconds(float seconds) {
    return {[seconds](World& world) {
        // Counted from the moment of suspension: at 10 s, a wait of 5 s is due at 15. A wait of 0
        // still suspends, then passes its first test.
        const double due = world.clock().scaled_time_precise() + seconds;
        return std::function<bool()>(
            [&world, due] { return world.clock().scaled_time_precise() >= due - clock_tolerance; });
    }};
}

Wait wait_real_seconds(float seconds) {
    return {[seconds](World& world) {
        const double due = world.clock().unscaled_time_precise() + seconds;
        return std::function<bool()>([&world, due] {
            return world.clock().unscaled_time_precise() >= due - clock_tolerance;
        });
    }};
}

Wait wait_until(std::function<bool()> condition) {
    return {[condition = std::move(condition)](World&) { return condition; }};
}

}  // namespace engine
