/*
 * Describes the fields SlideIn shares and reports a hold while either flag is set.
 */
#include "ui_fx/curveMove.h"

#include "contracts/SlideHolds.h"

ENGINE_DESCRIBE(curveMove) {
    describe_slide(t);
}

bool curveMove::holds_still() const {
    return slide_holds::house_interstitial_started || slide_holds::gift_shown;
}
