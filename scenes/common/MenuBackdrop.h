#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/BackdropLook.h"

// The village behind the menus: the mission map's boxes, read from its data file the first time
// the scene is drawn (a headless run never reads it).
class MenuBackdrop : public engine::BackdropLook {
public:
    ENGINE_DESCRIBED(MenuBackdrop)

    void refresh() override;

private:
    bool read_ = false;
};
