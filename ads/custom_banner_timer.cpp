/*
 * Runs the house banner strip. While the component is active, the ad manager's show and hide
 * events start and stop one rotation sequence, whose step turns the strip on and draws a game from
 * the slot lists. Downloaded games overwrite entries of those same lists, so a later draw picks
 * them up without a restart. Activation and deactivation must stay paired, because the event
 * handlers capture this component.
 */
#include "ads/custom_banner_timer.h"

#include "ads/AdManager.h"
#include "ads/HouseAdLookup.h"
#include "ads/HouseRotation.h"
#include "engine/core/World.h"
#include "startup/GameTags.h"

ENGINE_DESCRIBE(custom_banner_timer) {
    t.field(ENGINE_NAMED(banner_obj))
        .field(ENGINE_NAMED(icon))
        .field(ENGINE_NAMED(game_name))
        .field(ENGINE_NAMED(game_images))
        .field(ENGINE_NAMED(game_names))
        .field(ENGINE_NAMED(games_links))
        .field(ENGINE_NAMED(rand))
        .field(ENGINE_NAMED(server_script))
        .field(ENGINE_NAMED(ads_obj))
        .operation(ENGINE_NAMED(on_btn_banner))
        .operation(ENGINE_NAMED(close_btn_banner))
        .operation(ENGINE_NAMED(disable_all))
        .operation(ENGINE_NAMED(open_link));
}

void custom_banner_timer::created() {
    object().set_tag(std::string(tags::custom_banner_timer));
    ads_obj = find_ads_object(world());
}

void custom_banner_timer::activated() {
    hide_subscription_ = AdManager::On_Hide_Custom_Banner.add([this] { close_btn_banner(); });
    show_subscription_ = AdManager::On_Show_Custom_Banner.add([this] { on_btn_banner(); });
    server_script = find_downloader(world());
    // Takes what has already arrived; the watch started next covers later arrivals. Without a
    // downloader both do nothing and the scene's games stay.
    take_downloaded_games_now();
    content_.start(server_script.get(), [this] { take_downloaded_games_now(); });
}

void custom_banner_timer::take_downloaded_games_now() {
    if (const Get_Data_From_Server* server = server_script.get()) {
        take_downloaded_games(*server, game_images, game_names, games_links);
    }
}

void custom_banner_timer::deactivated() {
    content_.stop();
    AdManager::On_Hide_Custom_Banner.remove(hide_subscription_);
    AdManager::On_Show_Custom_Banner.remove(show_subscription_);
}

void custom_banner_timer::started() {
    // With a network the strip is left as the scene set it until a show event comes.
    if (world().app().network_reachable()) return;
    stop_rotation();
    disable_all();
}

void custom_banner_timer::on_btn_banner() {
    // A second show event replaces the running rotation, so two never draw side by side.
    stop_rotation();
    if (!world().app().network_reachable()) {
        disable_all();
        return;
    }
    rotation_ =
        start_sequence(house_rotation::every_game_period([this] { return show_next_game(); }));
}

void custom_banner_timer::close_btn_banner() {
    // The rotation has to end before the strip is hidden, since its next step would switch the
    // strip on again.
    stop_rotation();
    disable_all();
}

void custom_banner_timer::disable_all() {
    if (!banner_obj) {
        if (world().app().development_build()) world().log().error("Banner obj not assigned");
        return;
    }
    banner_obj->set_active(false);
}

void custom_banner_timer::open_link() {
    house_rotation::open_game(world(), games_links, rand);
}

// The banner keeps turning whatever it draws: an empty slot leaves the game on show.
bool custom_banner_timer::show_next_game() {
    if (!banner_obj) {
        if (world().app().development_build()) world().log().error("Banner obj not assigned");
        // Answering true keeps the sequence alive, so a strip assigned later is picked up at the
        // next step.
        return true;
    }
    banner_obj->set_active(true);
    rand = house_rotation::draw_game(world());
    if (const engine::SpriteRef picture = slot_of(game_images, rand)) {
        house_rotation::show_game(icon, game_name, picture, slot_of(game_names, rand));
    }
    return true;
}

void custom_banner_timer::stop_rotation() {
    // An id of 0 means no rotation was started, which makes repeated calls harmless.
    if (rotation_ != 0) stop_sequence(rotation_);
    rotation_ = 0;
}
