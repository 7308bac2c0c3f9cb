#pragma once

#include "ui_fx/SlideIn.h"

// The slide-in of the end panels: it holds still while a house interstitial is open or a mission
// reward panel is shown over it, and goes on once it is closed.
class curveMove : public SlideIn {
public:
    ENGINE_DESCRIBED(curveMove)

protected:
    bool holds_still() const override;
};
