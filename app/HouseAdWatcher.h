#pragma once

#include <string>
#include <vector>

#include "app/ScreenHands.h"
#include "engine/core/World.h"

namespace app {

// A player in front of the house interstitial: waits for its countdown badge to go, then taps
// its close button. Says which game each one advertised.
class HouseAdWatcher {
public:
    HouseAdWatcher(engine::World& world, ScreenHands& hands) : world_(world), hands_(hands) {}

    // True while a house interstitial has the screen, so that the player's hands stay off the
    // game.
    bool look(std::vector<std::string>& events);
    int shown() const { return shown_; }

private:
    engine::World& world_;
    ScreenHands& hands_;
    bool showing_ = false;
    int shown_ = 0;
};

}  // namespace app
