/*
 * Opens and closes the full-screen house ad and keeps its pictures up to date. While active, the
 * component listens for the ad manager's event; each showing hides the banner, draws a picture
 * with its link and turns the panel on. Closing turns the panel off and asks for the banner again.
 * Pictures and links are parallel lists whose drawn slots start at 1, and downloaded content is
 * copied into them at the start and through the content watch.
 */
#include "ads/Custom_Interstitial.h"

#include "ads/AdManager.h"
#include "ads/HouseAdLookup.h"
#include "ads/HouseAdRandom.h"
#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"

void Custom_Interstitial::reset_run() {
    custom_ins_started = false;
}

ENGINE_DESCRIBE(Custom_Interstitial) {
    t.field(ENGINE_NAMED(TimerImageObj))
        .field(ENGINE_NAMED(inst_bg))
        .field(ENGINE_NAMED(inst_images))
        .field(ENGINE_NAMED(links))
        .field(ENGINE_NAMED(server_obj))
        .static_field(ENGINE_NAMED(custom_ins_started))
        .run_reset(&Custom_Interstitial::reset_run)
        .field(ENGINE_NAMED(ads_obj))
        .field(ENGINE_NAMED(SelectedLink))
        .operation(ENGINE_NAMED(Show_Custom_Interstitial))
        .operation(ENGINE_NAMED(UI_Close_btn))
        .operation(ENGINE_NAMED(open_game))
        .operation(ENGINE_NAMED(open_privacy))
        .operation(ENGINE_NAMED(Show_Banner))
        .operation(ENGINE_NAMED(Hide_Banner));
}

namespace {
constexpr int selection_slots = 3;
}  // namespace

// ads_obj has to be found before close_step, which asks for the banner through it.
void Custom_Interstitial::created() {
    ads_obj = find_ads_object(world());
    custom_ins_started = false;
    close_step();
}

void Custom_Interstitial::started() {
    server_obj = find_downloader(world());
    take_downloaded_pictures();
}

// The first two downloaded pictures replace the first two built-in ones, with their links.
void Custom_Interstitial::take_downloaded_pictures() {
    const Get_Data_From_Server* server = server_obj.get();
    if (!server) return;
    // Covers slots 1 and 2; slot 0 is left alone because the draw in Show_Custom_Interstitial
    // starts at 1.
    for (int i = 1; i < selection_slots; ++i) {
        const engine::TextureRef picture = slot_of(server->Selected_Inst_images, i);
        // A slot is replaced only when its picture has arrived and both lists have room for it, so
        // a picture cannot end up beside another game's link.
        if (!picture || i >= static_cast<int>(inst_images.size()) ||
            i >= static_cast<int>(links.size())) {
            continue;
        }
        inst_images[static_cast<std::size_t>(i)] = picture;
        links[static_cast<std::size_t>(i)] = slot_of(server->Selected_inst_links, i);
    }
}

void Custom_Interstitial::activated() {
    server_obj = find_downloader(world());
    // The handler captures this, so deactivated has to remove it before the component goes away.
    // The downloader is looked up again above because the content watch is started on it.
    subscription_ =
        AdManager::On_Show_Custom_Interstitial.add([this] { Show_Custom_Interstitial(); });
    content_.start(server_obj.get(), [this] { take_downloaded_pictures(); });
    if (!network_reachable()) close_step();
}

void Custom_Interstitial::deactivated() {
    content_.stop();
    AdManager::On_Show_Custom_Interstitial.remove(subscription_);
}

void Custom_Interstitial::Show_Custom_Interstitial() {
    if (!network_reachable()) {
        close_step();
        return;
    }
    if (TimerImageObj) TimerImageObj->set_active(true);
    // The flag goes up only after the network check, so a request refused for lack of network does
    // not hold the end panels' slide-ins.
    custom_ins_started = true;
    Hide_Banner();
    const int a = house_ad_random(world()).range(1, 6);
    const engine::TextureRef picture = slot_of(inst_images, a);
    const std::string link = slot_of(links, a);
    // A slot the scene left empty keeps the picture and link already on show.
    if (picture && !link.empty() && inst_bg) {
        inst_bg->texture = picture;
        SelectedLink = link;
    }
    if (inst_bg) inst_bg->object().set_active(true);
}

// Leaves custom_ins_started as it is; UI_Close_btn clears it before coming here. The banner
// request reaches the ad manager, which does nothing with it while offline.
void Custom_Interstitial::close_step() {
    if (inst_bg) inst_bg->object().set_active(false);
    Show_Banner(BANNERTYPE::SimpleBanner);
}

void Custom_Interstitial::UI_Close_btn() {
    custom_ins_started = false;
    close_step();
}

// Without a link nothing is opened, but the interstitial still closes, so the button cannot leave
// the player stuck on it.
void Custom_Interstitial::open_game() {
    if (!SelectedLink.empty()) world().open_address(SelectedLink);
    UI_Close_btn();
}

void Custom_Interstitial::open_privacy() {
    world().open_address(house_ad_settings(world()).ad_privacy_page);
    UI_Close_btn();
}

void Custom_Interstitial::Show_Banner(BANNERTYPE type) {
    // The manager is looked up on each call and may be absent; the request is then dropped.
    if (auto* placements = ads_partner<AdPlacements>(ads_obj)) placements->ShowBanner(type);
}

void Custom_Interstitial::Hide_Banner() {
    if (auto* placements = ads_partner<AdPlacements>(ads_obj)) placements->HideBanner();
}

bool Custom_Interstitial::network_reachable() const {
    return world().app().network_reachable();
}
