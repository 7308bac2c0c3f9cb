#include "ui_fx/CurveMoveNew.h"

#include "ui_fx/ClassFlag.h"

ENGINE_DESCRIBE(CurveMoveNew) {
    describe_slide(t);
}

bool CurveMoveNew::holds_still() const {
    return class_flag("Custom_Interstitial", "custom_ins_started");
}
