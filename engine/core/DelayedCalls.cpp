/*
 * Holds calls until the scaled clock reaches their due time, then runs them by due time and, for
 * equal times, in the order they were added. While the time scale is 0 no call comes closer to
 * being due.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace engine {

void DelayedCalls::add(const Component& owner, float seconds, std::function<void()> call) {
    calls_.push_back({&owner, owner.alive_flag(), clock_.scaled_time_precise() + seconds,
                      next_order_++, std::move(call)});
}

void DelayedCalls::run_due() {
    // Makes up for rounding in the summed steps: a call due at 2.0 already runs at 1.9999995.
    constexpr double tolerance = 1e-6;
    const double now = clock_.scaled_time_precise() + tolerance;
    std::vector<Call> due;
    auto not_due = std::stable_partition(calls_.begin(), calls_.end(),
                                         [now](const Call& call) { return call.due > now; });
    // Due calls leave the queue before any runs, since a call may add others to calls_; those wait
    // for the next run_due().
    std::move(not_due, calls_.end(), std::back_inserter(due));
    calls_.erase(not_due, calls_.end());
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Call& call : due) {
        // Checked just before each call, as an earlier one may have ended this owner.
        if (*call.owner_alive) call.run();
    }
}

void DelayedCalls::cancel_owned_by(const Component& owner) {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [&](const Call& call) { return call.owner == &owner; }),
                 calls_.end());
}

}  // namespace engine
