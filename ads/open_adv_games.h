#pragma once

#include <string>

#include "engine/core/Reflection.h"

// A button that carries a game's identifier and opens that game's store page: the Android
// store's on Android and on the desktop player, the iOS store's on iOS, nothing elsewhere.
class open_adv_games : public engine::Component {
public:
    ENGINE_DESCRIBED(open_adv_games)

    void open_link(std::string p);
};
