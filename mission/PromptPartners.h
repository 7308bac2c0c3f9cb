#pragma once

// The menus' sharing and rating components, as the mission end panels and the main menu call
// them. A scene without them skips the call.

// Share: hands the game's share text to the device's share sheet.
class ShareSheet {
public:
    virtual void share_game() = 0;

protected:
    ~ShareSheet() = default;
};

// rate_us_check: the rating button, which turns into a more-games button once the player has
// declined to rate.
class RateButton {
public:
    virtual void Do_Rate_Us_Things() = 0;

protected:
    ~RateButton() = default;
};
