/*
 * Starts a timer at each activation that switches the object off when it ends.
 */
#include "ui_fx/diable_after.h"

ENGINE_DESCRIBE(diable_after) {
    t.field(ENGINE_NAMED(disable_after)).operation(ENGINE_NAMED(disable));
}

void diable_after::activated() {
    call_after(disable_after, [this] { disable(); });
}

void diable_after::disable() {
    object().set_active(false);
}
