/*
 * Raises its own static events, separate from AdManager's events of the same names, so handlers
 * subscribed there are not called.
 */
#include "ads/BannerManager.h"

AdViewEvent BannerManager::On_Hide_Custom_Banner;
AdViewEvent BannerManager::On_Show_Custom_Banner;

ENGINE_DESCRIBE(BannerManager) {
    t.operation(ENGINE_NAMED(Show_Banner))
        .operation(ENGINE_NAMED(Hide_Banner))
        .operation(ENGINE_NAMED(TurnCustomBannerOff))
        .operation(ENGINE_NAMED(TurnCustomBannerOn))
        .run_reset(&BannerManager::reset_run);
}

void BannerManager::reset_run() {
    // This method hides the base's, which must therefore be called by name for its reset to run as
    // well.
    Singleton<BannerManager>::reset_run();
    On_Hide_Custom_Banner.clear();
    On_Show_Custom_Banner.clear();
}

void BannerManager::Show_Banner() {}

void BannerManager::Hide_Banner() {}

void BannerManager::TurnCustomBannerOff() {
    On_Hide_Custom_Banner.raise();
}

void BannerManager::TurnCustomBannerOn() {
    On_Show_Custom_Banner.raise();
}
