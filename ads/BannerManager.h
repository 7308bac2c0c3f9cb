#pragma once

#include <string_view>

#include "ads/AdViewEvent.h"
#include "contracts/Singleton.h"

// A placeholder for a banner network of its own: made on first use on an object named
// "Banner Manager" that survives scene loads. Its banner calls do nothing; its two events have
// no subscriber in the game.
class BannerManager : public Singleton<BannerManager> {
public:
    ENGINE_DESCRIBED(BannerManager)

    static constexpr std::string_view holder_name = "Banner Manager";
    static AdViewEvent On_Hide_Custom_Banner;
    static AdViewEvent On_Show_Custom_Banner;
    static void reset_run();

    void Show_Banner();
    void Hide_Banner();
    void TurnCustomBannerOff();
    void TurnCustomBannerOn();
};
