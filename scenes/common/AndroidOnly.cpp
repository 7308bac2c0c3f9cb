/*
 * Switches its object off on activation when the app reports a platform other than Android.
 */
#include "scenes/common/AndroidOnly.h"

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(AndroidOnly) {}

void AndroidOnly::activated() {
    if (world().app().platform() != engine::Platform::android) object().set_active(false);
}
