#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"
#include "mission/PromptPartners.h"

// A rate button that opens the store's rating page while the player may still rate, and turns
// into a button for the maker's other games once the player has said no.
class rate_us_check : public engine::Component, public RateButton {
public:
    ENGINE_DESCRIBED(rate_us_check)

    engine::Ref<engine::Image> icon;
    engine::SpriteRef more_Games;
    engine::SpriteRef rate_us;

    void started() override;
    void activated() override;

    void Do_Rate_Us_Things() override;
    void call_listner();
};
