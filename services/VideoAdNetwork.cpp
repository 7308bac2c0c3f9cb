/*
 * Simulates a video ad network on a clock of its own. Each device step advances that clock,
 * completes the loads that are due, plays the current ad and then delivers the queued reports to
 * the listeners. Each configured placement has a slot that goes from loading to loaded; showing an
 * ad empties the slot and starts its next load. Public calls only queue reports, so no listener is
 * called from inside show or close. configure and initialize may come in either order, since
 * whichever comes second starts the loads.
 */
#include "services/VideoAdNetwork.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/AppFacts.h"
#include "engine/app/DeviceActivity.h"
#include "engine/core/World.h"

namespace services {

namespace {

// The network draws from a source of its own, so that its loads do not change the game's draws;
// it still follows the run's seed.
constexpr std::uint64_t network_seed_mix = 0x9e3779b97f4a7c15ull;
// Float steps add up to a video's length only within their rounding.
constexpr float end_tolerance = 1e-4f;

std::string seconds_text(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}

}  // namespace

std::string_view result_name(AdResult result) {
    switch (result) {
        case AdResult::failed:
            return "failed";
        case AdResult::skipped:
            return "skipped";
        case AdResult::finished:
            return "finished";
    }
    return "failed";
}

std::string VideoAd::description() const {
    std::string text = placement + (rewarded ? ", rewarded, " : ", interstitial, ");
    text += seconds_text(length);
    if (!rewarded) text += ", close after " + seconds_text(skippable_after);
    text += test_ad ? ", test ad" : ", live ad";
    text += personalised ? ", personalised" : ", not personalised";
    return text;
}

VideoAdNetwork::VideoAdNetwork(engine::World& world) : world_(world) {
    world.add_device_activity(*this);
}

void VideoAdNetwork::configure(AdNetworkSettings settings) {
    settings_ = std::move(settings);
    // Each slot points into settings_.placements, so the slots must be rebuilt whenever the
    // settings are replaced. An ad already playing goes on, as VideoAd holds copies of its values.
    slots_.clear();
    for (const AdPlacementSettings& placement : settings_.placements) {
        Slot& slot = slots_[placement.name];
        slot.settings = &placement;
        if (initialized_) start_load(slot);
    }
}

void VideoAdNetwork::add_listener(VideoAdListener& listener,
                                  std::shared_ptr<const bool> listener_alive) {
    for (Listener& known : listeners_) {
        // A listener added again only gets a new alive flag; a second entry would bring it every
        // report twice.
        if (known.listener == &listener) {
            known.alive = std::move(listener_alive);
            return;
        }
    }
    listeners_.push_back({&listener, std::move(listener_alive)});
}

void VideoAdNetwork::initialize(const std::string& game_id, bool test_mode) {
    if (initialized_) {
        world_.log().debug("video ads: already started; a second start changes nothing");
        return;
    }
    // initialized_ stays false here, so a later call with an id can still start the network.
    if (game_id.empty()) {
        world_.log().debug("video ads: not started, the game id is empty");
        report({Report::Kind::error, "no game id", AdResult::failed});
        return;
    }
    initialized_ = true;
    test_mode_ = test_mode;
    // Reseeding comes before the loads below, which draw their delays from this source.
    random_.reseed(world_.random().seed() ^ network_seed_mix);
    world_.log().debug("video ads: started for game " + game_id +
                       (test_mode ? " in test mode" : ""));
    for (auto& [name, slot] : slots_) start_load(slot);
}

bool VideoAdNetwork::is_ready(std::string_view placement) const {
    // A loaded ad is not ready while another plays, so a second show cannot replace the playing
    // one.
    if (!initialized_ || playing_ || fill_ == Fill::never) return false;
    if (!world_.app().network_reachable()) return false;
    auto slot = slots_.find(placement);
    return slot != slots_.end() && slot->second.loaded;
}

void VideoAdNetwork::show(const std::string& placement) {
    if (!is_ready(placement)) {
        world_.log().debug("video ad " + placement +
                           " not shown: " + (playing_ ? "another ad is playing" : "no ad ready"));
        // A refused show is also answered with a finished report, so a game waiting for the ad's
        // end is not left hanging.
        report({Report::Kind::finished, placement, AdResult::failed});
        return;
    }
    // is_ready has just found this slot, so the lookup cannot miss.
    Slot& slot = slots_.find(placement)->second;
    const AdPlacementSettings& settings = *slot.settings;
    slot.loaded = false;
    VideoAd ad;
    ad.placement = placement;
    ad.rewarded = settings.rewarded;
    ad.length = random_.range(settings.video_seconds_min, settings.video_seconds_max);
    ad.skippable_after = settings.rewarded ? 0.0f : settings.skippable_after;
    ad.test_ad = test_mode_;
    ad.personalised = personalised();
    playing_ = ad;
    ++ads_shown_;
    world_.log().debug("video ad shown: " + ad.description());
    report({Report::Kind::started, placement, AdResult::failed});
    // The next ad loads while this one plays: with a delay of 3 seconds it is loaded well before a
    // 15-second video ends, though is_ready stays false until then.
    start_load(slot);
}

void VideoAdNetwork::set_metadata(std::string category, std::string key, std::string value) {
    metadata_[{std::move(category), std::move(key)}] = std::move(value);
}

std::optional<std::string> VideoAdNetwork::metadata(std::string_view category,
                                                    std::string_view key) const {
    auto it = metadata_.find({std::string(category), std::string(key)});
    if (it == metadata_.end()) return std::nullopt;
    return it->second;
}

// The network personalises its ads only for a player who agreed to it.
bool VideoAdNetwork::personalised() const {
    // Missing consent and any text other than exactly "true" count as no. show reads this once for
    // each ad, so a change affects the next ad and not the playing one.
    return metadata("gdpr", "consent") == "true";
}

void VideoAdNetwork::set_fill(Fill fill) {
    fill_ = fill;
    for (auto& [name, slot] : slots_) {
        if (fill == Fill::never) slot.loaded = false;
        // The load is made due now, whether one was under way or not, so complete_loads below
        // fills the slot at once if the device reaches the network.
        if (fill == Fill::always && initialized_ && !slot.loaded) slot.load_done_at = device_time_;
    }
    complete_loads();
}

bool VideoAdNetwork::close() {
    if (!playing_ || !playing_->can_close()) return false;
    // The same end test as in run_device_step: of a 15-second video, 14.99995 seconds played
    // counts as finished and 14.5 as skipped.
    end(playing_->played + end_tolerance >= playing_->length ? AdResult::finished
                                                             : AdResult::skipped);
    return true;
}

bool VideoAdNetwork::end_playing(AdResult result) {
    if (!playing_) return false;
    end(result);
    return true;
}

void VideoAdNetwork::run_device_step(float real_step) {
    // The clock moves first so that loads falling due within this step complete in it, and reports
    // go out last so that those queued by this step are delivered with it.
    device_time_ += real_step;
    complete_loads();
    if (playing_) {
        playing_->played = std::min(playing_->played + real_step, playing_->length);
        // Without the tolerance, rounding could leave the ad just short of its length and keep it
        // up for one more step.
        if (playing_->played + end_tolerance >= playing_->length) end(AdResult::finished);
    }
    deliver_reports();
}

void VideoAdNetwork::start_load(Slot& slot, float extra_wait) {
    const AdPlacementSettings& settings = *slot.settings;
    const float delay = fill_ == Fill::always
                            ? 0.0f
                            : random_.range(settings.fill_delay_min, settings.fill_delay_max);
    // At device time 100, a retry wait of 30 and a delay range of [1, 3] put the next try between
    // 131 and 133.
    slot.load_done_at = device_time_ + extra_wait + delay;
}

void VideoAdNetwork::complete_loads() {
    for (auto& [name, slot] : slots_) {
        if (!slot.load_done_at || *slot.load_done_at > device_time_) continue;
        // Cleared before the outcome is decided: a filled slot then has no load under way, and an
        // unfilled one gets a new time from start_load.
        slot.load_done_at.reset();
        if (fills(slot)) {
            slot.loaded = true;
            report({Report::Kind::ready, name, AdResult::failed});
        } else {
            start_load(slot, settings_.retry_seconds);
        }
    }
}

// A load without the network, or from an empty network, brings nothing; otherwise the fill
// rate decides.
bool VideoAdNetwork::fills(const Slot& slot) {
    if (!world_.app().network_reachable() || fill_ == Fill::never) return false;
    if (fill_ == Fill::always || slot.settings->fill_rate >= 1.0f) return true;
    // With a rate of 0.25 the load brings an ad when the draw is below 0.25. Rates of 1 return
    // above without using up a draw.
    return random_.value() < slot.settings->fill_rate;
}

void VideoAdNetwork::end(AdResult result) {
    // Copied before the reset, since the log line and the report still need the ad. Callers must
    // have checked that one is playing.
    const VideoAd ad = *playing_;
    playing_.reset();
    world_.log().debug("video ad " + ad.placement + " " + std::string(result_name(result)) +
                       " after " + seconds_text(ad.played));
    report({Report::Kind::finished, ad.placement, result});
}

void VideoAdNetwork::report(Report report) {
    reports_.push_back(std::move(report));
}

// Reports wait for the start of the next frame, where the game's code runs on the main thread
// as it expects; what the listeners do meanwhile may add reports for the frame after.
void VideoAdNetwork::deliver_reports() {
    const std::vector<Report> due = std::exchange(reports_, {});
    for (const Report& due_report : due) {
        // Looping over a copy lets a listener add another during its call without upsetting the
        // loop; the new one hears from the next report on.
        for (const Listener& known : std::vector<Listener>(listeners_)) {
            // Tested before every call, because an earlier listener may have ended this one's
            // life. A null flag counts as dead, and the listener's pointer is not used before this
            // test.
            if (!known.alive || !*known.alive) continue;
            VideoAdListener& listener = *known.listener;
            switch (due_report.kind) {
                case Report::Kind::ready:
                    listener.ad_ready(due_report.placement);
                    break;
                case Report::Kind::started:
                    listener.ad_started(due_report.placement);
                    break;
                case Report::Kind::finished:
                    listener.ad_finished(due_report.placement, due_report.result);
                    break;
                case Report::Kind::error:
                    // For an error the placement field carries the message text.
                    listener.ad_error(due_report.placement);
                    break;
            }
        }
    }
}

}  // namespace services
