#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace app {

// A player in front of a full-screen video ad: closes an interstitial a moment after its close
// button appears, and watches a rewarded video to its end. Says which ads it saw and which
// rewards they paid.
class AdWatcher {
public:
    explicit AdWatcher(engine::World& world) : world_(world) {}

    // True while an ad has the screen, so that the player's hands stay off the game.
    bool look(std::vector<std::string>& events);
    int ads_seen() const { return ads_seen_; }
    int rewards_paid() const { return rewards_paid_; }

private:
    void notice_new_ad(std::vector<std::string>& events);
    void notice_reward(std::vector<std::string>& events);

    engine::World& world_;
    int ads_seen_ = 0;
    int rewards_paid_ = 0;
    int shown_before_ = 0;
    // The coin balance when a rewarded video started, until the game has heard how it ended.
    std::optional<int> coins_before_reward_;
    bool reward_video_ended_ = false;
};

}  // namespace app
