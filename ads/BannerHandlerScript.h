#pragma once

#include "ads/HouseBanner.h"
#include "engine/core/Reflection.h"

// The banner watchdog beside a house banner: every 59 frames (the first time on the 60th) it
// switches the house banner off while a network banner is on screen, and on otherwise.
class BannerHandlerScript : public engine::Component {
public:
    ENGINE_DESCRIBED(BannerHandlerScript)

    engine::Ref<HouseBanner> banner_script;
    bool CanDoCHeck = true;
    int count = 60;

    void frame() override;
};
