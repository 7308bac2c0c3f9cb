/*
 * Fills the static link addresses that the menu buttons open. A run reset gives them starting
 * values, then a `links` component overwrites them from its own fields, once when created and
 * again when started. The constructor copies the settings into those fields beforehand. Since the
 * links are shared, the component that fills them last decides them for every reader.
 */
#include "menus/links.h"

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "menus/LinkSettings.h"

ENGINE_DESCRIBE(links) {
    t.field(ENGINE_NAMED(plate_form))
        .field(ENGINE_NAMED(android_app_link))
        .field(ENGINE_NAMED(android_more_games))
        .field(ENGINE_NAMED(ios_rate_app))
        .field(ENGINE_NAMED(ios_more_app))
        .field(ENGINE_NAMED(amazon_app_link))
        .field(ENGINE_NAMED(amazon_more_games))
        .static_field(ENGINE_NAMED(rate_us_link))
        .static_field(ENGINE_NAMED(more_games_link))
        .static_field(ENGINE_NAMED(more_games_link1))
        .static_field(ENGINE_NAMED(privacy_link))
        .static_field(ENGINE_NAMED(fb_link))
        .run_reset(&links::reset_run);
}

// The rating and first more-games links stay empty until a component fills them, and the menu
// opens nothing for an empty address. The privacy and social links are set only here.
void links::reset_run() {
    const LinkAddresses& addresses = link_settings().addresses;
    rate_us_link.clear();
    more_games_link.clear();
    more_games_link1 = addresses.android_more_games;
    privacy_link = addresses.privacy_link;
    fb_link = addresses.fb_link;
}

links::links() {
    const LinkAddresses& addresses = link_settings().addresses;
    android_app_link = addresses.android_app_link;
    android_more_games = addresses.android_more_games;
    ios_rate_app = addresses.ios_rate_app;
    ios_more_app = addresses.ios_more_app;
    amazon_app_link = addresses.amazon_app_link;
    // The store lists all of a publisher's apps when asked to show all.
    amazon_more_games = addresses.amazon_app_link + "&showAll=1";
}

void links::created() {
    // A settings problem is only logged; the links are still filled from whatever the fields hold.
    if (const std::string& problem = link_settings().problem; !problem.empty()) {
        world().log().error("link settings links.json: " + problem);
    }
    fill_shared_links(true);
}

void links::started() {
    fill_shared_links(false);
}

// The second pass, from started(), passes false, so on Android more_games_link1 keeps its value
// while the other two are rewritten. The Amazon branch leaves it alone in both passes.
void links::fill_shared_links(bool android_sets_second_more_games) {
    if (plate_form == game_for::android) {
        rate_us_link = android_app_link;
        more_games_link = android_more_games;
        if (android_sets_second_more_games) more_games_link1 = android_more_games;
    } else {
        rate_us_link = amazon_app_link;
        more_games_link = amazon_more_games;
    }
    // Must come last, because it replaces links that the branches above have just set.
    if (world().app().platform() == engine::Platform::ios) use_ios_store_pages();
}

void links::use_ios_store_pages() {
    const std::string& store_page = link_settings().addresses.ios_app_page;
    // A build that is not on the iOS store has no app ids and keeps the other store's pages.
    if (!ios_rate_app.empty()) rate_us_link = store_page + ios_rate_app;
    // The two ids are checked separately: with only a rating id, the rating link changes and both
    // more-games links keep their values.
    if (!ios_more_app.empty()) {
        more_games_link = store_page + ios_more_app;
        more_games_link1 = more_games_link;
    }
}
