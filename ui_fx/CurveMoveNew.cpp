/*
 * Slides a panel in through SlideIn, pausing while house_interstitial_started is set.
 */
#include "ui_fx/CurveMoveNew.h"

#include "contracts/SlideHolds.h"

ENGINE_DESCRIBE(CurveMoveNew) {
    describe_slide(t);
}

bool CurveMoveNew::holds_still() const {
    return slide_holds::house_interstitial_started;
}
