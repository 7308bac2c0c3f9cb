#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "services/VideoAdNetwork.h"

// The adapter between the ad manager and the video ad network: holds the game's id at the
// network and the placement names, starts the network, answers whether a placement has an ad
// ready, and turns a video watched to the end into the reward of the offer that asked for it.
class VantixAds : public engine::Component, public services::VideoAdListener {
public:
    ENGINE_DESCRIBED(VantixAds)

    bool TestingMode = false;
    std::string GameId;
    std::string InitPlacementId_MainMenu = "MainMenuInstAd";
    std::string InitPlacementId_GameEnd = "video";
    std::string InitPlacementId_LevelStart = "LevelStartInstAd";
    std::string RewardVideoPlacementId_LevelEnd = "LevelEndRewardVideo";
    std::string RewardVideoPlacementId_NotEnoughCoins = "AddCoinsRewardVideo";

    void InitializeVantixAds();
    bool IsPlacementReady(std::string placement);

    void ad_ready(const std::string& placement) override;
    void ad_started(const std::string& placement) override;
    void ad_finished(const std::string& placement, services::AdResult result) override;
    void ad_error(const std::string& message) override;

    services::VideoAdNetwork& network() const;
};
