#include "app/AdWatcher.h"

#include "contracts/SavedGame.h"
#include "services/VideoAdNetwork.h"

namespace app {

namespace {
// How long a player takes to find and tap the close button once it shows.
constexpr float seconds_to_find_close = 1.0f;
}  // namespace

bool AdWatcher::look(std::vector<std::string>& events) {
    auto& network = world_.service<services::VideoAdNetwork>();
    notice_new_ad(events);
    const services::VideoAd* ad = network.playing();
    if (!ad) {
        notice_reward(events);
        return false;
    }
    if (!ad->rewarded && ad->played >= ad->skippable_after + seconds_to_find_close) network.close();
    return true;
}

void AdWatcher::notice_new_ad(std::vector<std::string>& events) {
    auto& network = world_.service<services::VideoAdNetwork>();
    if (network.ads_shown() == shown_before_) return;
    shown_before_ = network.ads_shown();
    const services::VideoAd* ad = network.playing();
    if (!ad) return;
    ++ads_seen_;
    events.push_back("ad shown: " + ad->description());
    if (ad->rewarded) coins_before_reward_ = saved::total_coins.get(world_.prefs());
}

// The ad's result reaches the game at the start of the frame after the ad has gone; the coins it
// paid show from then on.
void AdWatcher::notice_reward(std::vector<std::string>& events) {
    if (!coins_before_reward_) return;
    if (!reward_video_ended_) {
        reward_video_ended_ = true;
        return;
    }
    const int paid = saved::total_coins.get(world_.prefs()) - *coins_before_reward_;
    if (paid > 0) {
        ++rewards_paid_;
        events.push_back("reward paid: " + std::to_string(paid) + " coins");
    } else {
        events.push_back("rewarded video ended without a reward");
    }
    coins_before_reward_.reset();
    reward_video_ended_ = false;
}

}  // namespace app
