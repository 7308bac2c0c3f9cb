#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class World;

// A timed sequence: a member function of a component written as a coroutine that waits a frame,
// some seconds or a condition between its steps. The component starts it with start_sequence();
// it stops when the component's object is deactivated or destroyed.
class Sequence {
public:
    struct promise_type {
        World* world = nullptr;
        std::function<bool()> resume_when;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine to whoever runs it from now on.
    Handle release();

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a sequence waits for: the condition is made when the sequence suspends, so it can note
// the frame and clock readings of that moment.
struct Wait {
    std::function<std::function<bool()>(World&)> make_condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const {
        handle.promise().resume_when = make_condition(*handle.promise().world);
    }
    void await_resume() const noexcept {}
};

Wait next_frame();
// Scaled seconds: stands still while the time scale is 0.
Wait wait_seconds(float seconds);
// Unscaled seconds: runs on while the game is paused.
Wait wait_real_seconds(float seconds);
// Checked once a frame, in the sequence step.
Wait wait_until(std::function<bool()> condition);
// Anything that answers is_done(): a scene load, a web request.
template <class Job>
Wait wait_for(std::shared_ptr<Job> job) {
    return wait_until([job] { return job->is_done(); });
}

using SequenceId = std::uint64_t;

}  // namespace engine
