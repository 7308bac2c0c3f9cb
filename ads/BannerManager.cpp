#include "ads/BannerManager.h"

AdViewEvent BannerManager::On_Hide_Custom_Banner;
AdViewEvent BannerManager::On_Show_Custom_Banner;

ENGINE_DESCRIBE(BannerManager) {
    t.operation("Show_Banner", &BannerManager::Show_Banner)
        .operation("Hide_Banner", &BannerManager::Hide_Banner)
        .operation("TurnCustomBannerOff", &BannerManager::TurnCustomBannerOff)
        .operation("TurnCustomBannerOn", &BannerManager::TurnCustomBannerOn);
}

void BannerManager::Show_Banner() {}

void BannerManager::Hide_Banner() {}

void BannerManager::TurnCustomBannerOff() {
    On_Hide_Custom_Banner.raise();
}

void BannerManager::TurnCustomBannerOn() {
    On_Show_Custom_Banner.raise();
}
