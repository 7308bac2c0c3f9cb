#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Clock;

// Calls waiting for their moment in scaled time, each owned by the component that asked.
class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void add(const Component& owner, float seconds, std::function<void()> call);
    void run_due();
    void cancel_owned_by(const Component& owner);
    std::size_t pending_count() const { return calls_.size(); }

private:
    struct Call {
        const Component* owner;
        std::shared_ptr<const bool> owner_alive;
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };

    const Clock& clock_;
    std::vector<Call> calls_;
    std::uint64_t next_order_ = 0;
};

}  // namespace engine
