#pragma once

#include "engine/core/Component.h"

// What the house banner offers the banner watchdog beside it: switching itself off while a
// network banner is on screen, and on again (with a newly drawn game) when none is.
class HouseBanner : public engine::Component {
public:
    virtual void close_btn_banner() = 0;
    virtual void on_btn_banner() = 0;
};
