#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebReply.h"
#include "services/AnalyticsQueue.h"

namespace engine {
class World;
}

namespace services {

// Our stand-in for the platform's analytics service. The game hands it custom events; each is
// queued at once (in a file beside the save, when the game has one) and, when a collector
// address is set, delivered in batches as JSON over HTTP POST. An event leaves the queue only
// once the collector answered a batch holding it with success; a failed batch is tried again
// later, waiting longer after each failure. Without a collector the queue file is the record.
class Analytics {
public:
    // Most events in one batch.
    static constexpr std::size_t batch_size = 50;
    static constexpr double first_retry_seconds = 2.0;
    static constexpr double longest_retry_seconds = 60.0;

    explicit Analytics(engine::World& world);

    void open_queue(std::filesystem::path file);
    // "" for none.
    void set_collector(std::string address);
    const std::string& collector() const { return collector_; }

    // The platform call: a named custom event with one named integer value.
    void send_custom_event(const std::string& name, const std::string& parameter, int value);

    // The events the game sent since the previous call (the console lists them).
    std::vector<AnalyticsEvent> take_unread();
    std::size_t sent_count() const { return sent_; }
    std::size_t delivered_count() const { return delivered_; }
    std::size_t waiting_count() const { return queue_.events().size(); }

private:
    void deliver_step();
    void start_batch();
    void finish_batch();
    double now() const;

    engine::World& world_;
    AnalyticsQueue queue_;
    std::string collector_;
    std::string run_token_;
    std::size_t next_number_ = 1;
    std::vector<AnalyticsEvent> unread_;
    std::size_t sent_ = 0;
    std::size_t delivered_ = 0;

    std::shared_ptr<engine::WebReply> batch_reply_;
    std::size_t batch_count_ = 0;
    double next_attempt_at_ = 0;
    double retry_seconds_ = first_retry_seconds;
};

// The body of one batch: {"events": [{"id", "name", "parameters": {parameter: value}, "time"}]}.
std::string batch_json(const std::deque<AnalyticsEvent>& events, std::size_t count);

}  // namespace services
