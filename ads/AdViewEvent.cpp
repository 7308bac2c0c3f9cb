/*
 * Keeps the handlers in a list under increasing ids, which clear does not restart.
 */
#include "ads/AdViewEvent.h"

#include <algorithm>

AdViewEvent::Subscription AdViewEvent::add(Handler handler) {
    handlers_.push_back({next_id_, std::move(handler)});
    return next_id_++;
}

void AdViewEvent::remove(Subscription subscription) {
    std::erase_if(handlers_, [&](const Entry& entry) { return entry.id == subscription; });
}

void AdViewEvent::raise() const {
    // The copy keeps the loop valid when a handler adds or removes subscribers; such changes count
    // from the next raise.
    const std::vector<Entry> subscribers = handlers_;
    for (const Entry& entry : subscribers) entry.handler();
}
