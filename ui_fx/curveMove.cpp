#include "ui_fx/curveMove.h"

#include "ui_fx/ClassFlag.h"

ENGINE_DESCRIBE(curveMove) {
    describe_slide(t);
}

bool curveMove::holds_still() const {
    return class_flag("Custom_Interstitial", "custom_ins_started") ||
           class_flag("InGameGUI", "IsGiftShown");
}
