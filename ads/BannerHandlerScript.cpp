/*
 * Counts frames down and, when the count runs out, switches the house banner to the opposite of
 * AdManager's banner flag.
 */
#include "ads/BannerHandlerScript.h"

#include "ads/AdManager.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(BannerHandlerScript) {
    t.field(ENGINE_NAMED(banner_script)).field(ENGINE_NAMED(CanDoCHeck)).field(ENGINE_NAMED(count));
}

void BannerHandlerScript::frame() {
    if (!CanDoCHeck) return;
    if (count <= 1 && banner_script) {
        if (AdManager::IsBannerOnScreen) {
            world().log().debug("own banner switched off: a network banner is showing");
            banner_script->close_btn_banner();
        } else {
            world().log().debug("own banner switched on: no network banner is showing");
            banner_script->on_btn_banner();
        }
        // The decrement below still runs in this frame, leaving 59, hence the shorter later
        // interval.
        count = 60;
    }
    --count;
}
