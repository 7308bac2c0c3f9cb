#pragma once

#include "engine/core/Component.h"

namespace engine {

// What its object looks like, declared for whoever draws the world: the window draws looks and
// knows nothing of the components behind them. Before drawing a look the window asks it to catch
// up with the game (refresh), once a drawn frame, so a game that nothing draws spends nothing on
// its looks.
class Look : public Component {
public:
    virtual void refresh() {}
};

}  // namespace engine
