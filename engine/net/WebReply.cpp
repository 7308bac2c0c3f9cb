/*
 * Stores the first outcome, then publishes it through the done flag.
 */
#include "engine/net/WebReply.h"

namespace engine {

void WebReply::complete(WebOutcome outcome) {
    if (is_done()) return;
    outcome_ = std::move(outcome);
    // Must follow the write of outcome_: a thread that sees the flag then sees the whole outcome.
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
