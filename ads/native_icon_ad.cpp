#include "ads/native_icon_ad.h"

#include "ads/HouseAdLookup.h"
#include "ads/HouseAdRandom.h"
#include "ads/HouseAdSettings.h"
#include "engine/app/AppFacts.h"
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

namespace {
constexpr float seconds_per_game = 3.0f;
constexpr int icon_games = 16;
}  // namespace

// The rotation is a sequence of this component, so it ends when the icon is deactivated or
// destroyed.
void native_icon_ad::activated() {
    if (!world().app().network_reachable()) {
        object().set_active(false);
        return;
    }
    server_script = find_downloader(world());
    if (const Get_Data_From_Server* server = server_script.get(); server && !server_games_off) {
        take_downloaded_games(*server, game_images, game_names, games_links);
    }
    start_sequence(rotation());
}

void native_icon_ad::started() {
    server_script = find_downloader(world());
}

void native_icon_ad::open_link() {
    const std::string link = slot_of(games_links, rand);
    if (!link.empty()) world().open_address(link);
}

void native_icon_ad::open_sponsored_link() {
    world().open_address(house_ad_settings(world()).ad_privacy_page);
}

engine::Sequence native_icon_ad::rotation() {
    for (;;) {
        rand = house_ad_random(world()).range(1, icon_games + 1);
        const engine::SpriteRef picture = slot_of(game_images, rand);
        if (!picture) co_return;
        if (icon) {
            icon->sprite = picture;
            if (game_name) game_name->text = slot_of(game_names, rand);
        } else if (world().app().development_build()) {
            world().log().error("Icon or game name " + object().name() + " is not assigned");
        }
        co_await engine::wait_seconds(seconds_per_game);
    }
}
