/*
 * Queues each custom event under an id of its own and sends the queue to a collector in batches,
 * one at a time. A step in each frame either looks at the pending reply or, when the wait is over
 * and events are queued, posts the oldest ones. Success removes them from the queue; failure
 * leaves them there and lengthens the wait. A separate list of unread events serves take_unread
 * and is not touched by delivery.
 */
#include "services/Analytics.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/net/WebClient.h"

namespace services {

namespace {

// Apart from the game's seeded random source, so sending events never changes a replay.
std::string fresh_run_token() {
    std::random_device device;
    std::ostringstream token;
    token << std::hex << device() << device();
    return token.str();
}

std::int64_t utc_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string batch_json(const std::deque<AnalyticsEvent>& events, std::size_t count) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < count && i < events.size(); ++i) {
        const AnalyticsEvent& event = events[i];
        list.push_back({{"id", event.id},
                        {"name", event.name},
                        {"parameters", {{event.parameter, event.value}}},
                        {"time", event.time}});
    }
    return nlohmann::json{{"events", std::move(list)}}.dump();
}

// The frame callback holds a plain pointer to this object, which must stay at its address while
// frames run.
Analytics::Analytics(engine::World& world)
    : world_(world), queue_(world.log()), run_token_(fresh_run_token()) {
    // Delivery waits for nothing in the frame: it looks at its reply and sends the next batch.
    world_.frame_phases().add(engine::FramePhase::delayed_calls, "analytics delivery",
                              [this] { deliver_step(); });
}

void Analytics::open_queue(std::filesystem::path file) {
    queue_.open(std::move(file));
}

void Analytics::set_collector(std::string address) {
    collector_ = std::move(address);
    next_attempt_at_ = now();
    retry_seconds_ = first_retry_seconds;
}

void Analytics::send_custom_event(const std::string& name, const std::string& parameter,
                                  int value) {
    // Numbers start at 1 in each run; the run's token in front keeps event 1 of two runs apart.
    AnalyticsEvent event{run_token_ + "-" + std::to_string(next_number_++), name, parameter, value,
                         utc_seconds()};
    // Copied here first, because the append below moves the event away.
    unread_.push_back(event);
    queue_.append(std::move(event));
    ++sent_;
}

std::vector<AnalyticsEvent> Analytics::take_unread() {
    return std::exchange(unread_, {});
}

void Analytics::deliver_step() {
    if (batch_reply_) {
        // The step ends here even when the reply was done, so the next batch starts in a later
        // step at the earliest.
        if (batch_reply_->is_done()) finish_batch();
        return;
    }
    if (collector_.empty() || queue_.events().empty() || now() < next_attempt_at_) return;
    start_batch();
}

void Analytics::start_batch() {
    // The count is kept because events may join the back of the queue while the reply is pending;
    // the oldest batch_count_ are still the ones sent.
    batch_count_ = std::min(batch_size, queue_.events().size());
    batch_reply_ = world_.web().post_json(collector_, batch_json(queue_.events(), batch_count_));
}

void Analytics::finish_batch() {
    const std::shared_ptr<engine::WebReply> reply = std::exchange(batch_reply_, nullptr);
    if (reply->succeeded()) {
        queue_.remove_oldest(batch_count_);
        delivered_ += batch_count_;
        retry_seconds_ = first_retry_seconds;
        world_.log().debug("analytics: " + std::to_string(batch_count_) + " events delivered");
        return;
    }
    // The current wait is used before it is doubled, so failures in a row wait 2, 4, 8, 16, 32 and
    // then 60 seconds.
    next_attempt_at_ = now() + retry_seconds_;
    world_.log().debug("analytics: " + std::to_string(batch_count_) + " events not delivered (" +
                       reply->error() + "); trying again in " +
                       engine::format_float(static_cast<float>(retry_seconds_)) + " s");
    retry_seconds_ = std::min(retry_seconds_ * 2, longest_retry_seconds);
}

double Analytics::now() const {
    return world_.clock().unscaled_time_precise();
}

}  // namespace services
