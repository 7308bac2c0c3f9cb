#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/DeviceActivity.h"
#include "engine/core/Random.h"
#include "services/AdNetworkSettings.h"

namespace engine {
class World;
}

namespace services {

// How a shown ad ended, as the network reports it.
enum class AdResult { failed, skipped, finished };
std::string_view result_name(AdResult result);

// What the network tells the game. Calls arrive on the main thread, at the start of a frame.
class VideoAdListener {
public:
    virtual ~VideoAdListener() = default;
    virtual void ad_ready(const std::string& placement) = 0;
    virtual void ad_started(const std::string& placement) = 0;
    virtual void ad_finished(const std::string& placement, AdResult result) = 0;
    virtual void ad_error(const std::string& message) = 0;
};

// One full-screen video ad on the screen.
struct VideoAd {
    std::string placement;
    bool rewarded = false;
    float length = 0.0f;
    // An interstitial's close button appears after this many seconds; a rewarded video may be
    // closed at any time, and closing it before its end skips it.
    float skippable_after = 0.0f;
    bool test_ad = false;
    bool personalised = false;
    float played = 0.0f;

    bool can_close() const { return rewarded || played >= skippable_after; }
    // "LevelStartInstAd, interstitial, 20.0 s, close after 5.0 s, test ad, personalised"
    std::string description() const;
};

// Our stand-in for the video ad network's device library. Once started with a game id, each
// placement loads an ad in the background, after the fill delay its settings give and as often
// as their fill rate says, and only while the device reaches the network; showing plays the ad
// over the game, which the device holds meanwhile, and the next ad starts loading.
class VideoAdNetwork : public engine::DeviceActivity {
public:
    enum class Fill { as_configured, always, never };

    explicit VideoAdNetwork(engine::World& world);

    void configure(AdNetworkSettings settings);

    // The library's operations.
    void add_listener(VideoAdListener& listener, std::shared_ptr<const bool> listener_alive);
    void initialize(const std::string& game_id, bool test_mode);
    bool is_ready(std::string_view placement) const;
    void show(const std::string& placement);
    void set_metadata(std::string category, std::string key, std::string value);
    std::optional<std::string> metadata(std::string_view category, std::string_view key) const;

    bool is_initialized() const { return initialized_; }
    // "always" fills every load at once; "never" withdraws the loaded ads and fills nothing.
    void set_fill(Fill fill);
    const VideoAd* playing() const { return playing_ ? &*playing_ : nullptr; }
    // The player's close button; false when no ad is playing or its button has not appeared.
    bool close();
    // Ends the playing ad as the given result, as a test or the automation wants it; false when
    // none is playing.
    bool end_playing(AdResult result);
    int ads_shown() const { return ads_shown_; }

    void run_device_step(float real_step) override;
    bool holds_game() const override { return playing_.has_value(); }

private:
    struct Slot {
        const AdPlacementSettings* settings = nullptr;
        bool loaded = false;
        // Device time at which the load under way completes; none when no load is under way.
        std::optional<double> load_done_at;
    };
    struct Listener {
        VideoAdListener* listener;
        std::shared_ptr<const bool> alive;
    };
    struct Report {
        enum class Kind { ready, started, finished, error } kind;
        std::string placement;
        AdResult result = AdResult::failed;
    };

    void start_load(Slot& slot, float extra_wait = 0.0f);
    void complete_loads();
    bool fills(const Slot& slot);
    void end(AdResult result);
    void report(Report report);
    void deliver_reports();
    bool personalised() const;

    engine::World& world_;
    AdNetworkSettings settings_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::vector<Listener> listeners_;
    std::vector<Report> reports_;
    std::map<std::pair<std::string, std::string>, std::string> metadata_;
    engine::Random random_;
    Fill fill_ = Fill::as_configured;
    bool initialized_ = false;
    bool test_mode_ = false;
    double device_time_ = 0.0;
    std::optional<VideoAd> playing_;
    int ads_shown_ = 0;
};

}  // namespace services
