/*
 * Takes the store page for the running platform from the house-ad settings, joins the game's
 * identifier to it and has the world open the resulting address; in the editor the call ends
 * without opening anything.
 */
#include "ads/open_adv_games.h"

#include "ads/HouseAdCatalogue.h"
#include "ads/HouseAdSettings.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(open_adv_games) {
    t.operation(ENGINE_NAMED(open_link));
}

void open_adv_games::open_link(std::string p) {
    const HouseAdSettings& settings = house_ad_settings(world());
    switch (world().app().platform()) {
        case engine::Platform::android:
        case engine::Platform::desktop:
            world().open_address(store_link(settings.android_store_page, p));
            break;
        case engine::Platform::ios:
            world().open_address(store_link(settings.ios_store_page, p));
            break;
        case engine::Platform::editor:
            break;
    }
}
