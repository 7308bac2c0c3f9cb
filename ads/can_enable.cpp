/*
 * Tests the gate at start and at each activation only; it can switch the object off but does not
 * switch it back on.
 */
#include "ads/can_enable.h"

#include "ads/read_date.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(can_enable) {
    t.field(ENGINE_NAMED(is_language_changer_button)).field(ENGINE_NAMED(can_show_without_date));
}

void can_enable::started() {
    hide_before_release();
}

void can_enable::activated() {
    hide_before_release();
}

void can_enable::hide_before_release() {
    if (can_show_without_date || is_language_changer_button || read_date::dev_release) return;
    object().set_active(false);
}
