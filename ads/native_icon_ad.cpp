/*
 * Runs the house icon ad, which starts turning as soon as it is activated and hides its own object
 * when there is no network. Each step draws a slot into rand, and open_link opens the link of that
 * slot. Downloaded games replace entries of the lists the steps read.
 */
#include "ads/native_icon_ad.h"

#include "ads/HouseAdLookup.h"
#include "ads/HouseAdSettings.h"
#include "ads/HouseRotation.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(native_icon_ad) {
    t.field(ENGINE_NAMED(server_games_off))
        .field(ENGINE_NAMED(icon))
        .field(ENGINE_NAMED(game_name))
        .field(ENGINE_NAMED(game_images))
        .field(ENGINE_NAMED(game_names))
        .field(ENGINE_NAMED(games_links))
        .field(ENGINE_NAMED(server_script))
        .field(ENGINE_NAMED(rand))
        .operation(ENGINE_NAMED(open_link))
        .operation(ENGINE_NAMED(open_sponsored_link));
}

// The rotation is a sequence of this component, so it ends when the icon is deactivated or
// destroyed.
void native_icon_ad::activated() {
    if (!world().app().network_reachable()) {
        object().set_active(false);
        return;
    }
    server_script = find_downloader(world());
    // With server_games_off set, the lists keep the scene's games and no watch is started.
    if (!server_games_off) {
        take_downloaded_games_now();
        content_.start(server_script.get(), [this] { take_downloaded_games_now(); });
    }
    start_sequence(house_rotation::every_game_period([this] { return show_next_game(); }));
}

void native_icon_ad::take_downloaded_games_now() {
    if (const Get_Data_From_Server* server = server_script.get()) {
        take_downloaded_games(*server, game_images, game_names, games_links);
    }
}

void native_icon_ad::deactivated() {
    // Does nothing when activation started no watch, as when offline.
    content_.stop();
}

void native_icon_ad::started() {
    server_script = find_downloader(world());
}

void native_icon_ad::open_link() {
    house_rotation::open_game(world(), games_links, rand);
}

void native_icon_ad::open_sponsored_link() {
    world().open_address(house_ad_settings(world()).ad_privacy_page);
}

// The icon stops turning at a slot the scene left empty.
bool native_icon_ad::show_next_game() {
    rand = house_rotation::draw_game(world());
    const engine::SpriteRef picture = slot_of(game_images, rand);
    // False ends the sequence until the next activation. A list too short counts as empty too:
    // with 7 entries, slots 0 to 6, a draw of 7 stops it.
    if (!picture) return false;
    // Without an icon widget the name is not updated either, but the draws go on.
    if (icon) {
        house_rotation::show_game(icon, game_name, picture, slot_of(game_names, rand));
    } else if (world().app().development_build()) {
        world().log().error("Icon or game name " + object().name() + " is not assigned");
    }
    return true;
}
