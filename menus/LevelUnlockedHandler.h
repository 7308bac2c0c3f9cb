#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The record on each level button: which level it starts and the label that shows it.
class LevelUnlockedHandler : public engine::Component {
public:
    ENGINE_DESCRIBED(LevelUnlockedHandler)

    int MyLevel = 0;
    engine::Ref<engine::Text> MyText;
};
