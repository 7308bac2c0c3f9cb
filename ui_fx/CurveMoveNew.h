#pragma once

#include "ui_fx/SlideIn.h"

// The slide-in of panels that no reward panel covers: it holds still only while a house
// interstitial is open.
class CurveMoveNew : public SlideIn {
public:
    ENGINE_DESCRIBED(CurveMoveNew)

protected:
    bool holds_still() const override;
};
