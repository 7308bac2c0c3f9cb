/*
 * Schedules the removal of its object once, when it starts.
 */
#include "ui_fx/destroy_after.h"

ENGINE_DESCRIBE(destroy_after) {
    t.field(ENGINE_NAMED(destroy_time));
}

void destroy_after::started() {
    call_after(static_cast<float>(destroy_time), [this] { object().destroy(); });
}
