#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// A parameterless event that the house-ad views subscribe to while they are active. Raising it
// with no subscriber does nothing.
class AdViewEvent {
public:
    using Handler = std::function<void()>;
    using Subscription = int;

    Subscription add(Handler handler);
    void remove(Subscription subscription);
    // Calls every subscriber in the order they subscribed; one may unsubscribe meanwhile.
    void raise() const;
    std::size_t subscriber_count() const { return handlers_.size(); }
    // Forgets every subscriber, as at the start of a run.
    void clear() { handlers_.clear(); }

private:
    struct Entry {
        Subscription id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Subscription next_id_ = 1;
};
