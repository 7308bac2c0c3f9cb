#pragma once

#include "engine/core/Reflection.h"

// Scene wiring for a button whose work only Android does (the native share sheet): elsewhere it
// hides itself whenever it would show, so no button stands there doing nothing.
class AndroidOnly : public engine::Component {
public:
    ENGINE_DESCRIBED(AndroidOnly)

    void activated() override;
};
