#include "ui_fx/diable_after.h"

ENGINE_DESCRIBE(diable_after) {
    t.field("disable_after", &diable_after::disable_after)
        .operation("disable", &diable_after::disable);
}

void diable_after::activated() {
    call_after(disable_after, "disable");
}

void diable_after::disable() {
    object().set_active(false);
}
