/*
 * Builds the house-ad views: a full-screen interstitial, a banner strip, an icon ad and a
 * new-games button, plus the object that holds the server component. The first three take their
 * pictures, names and links from built_in_house_ads() and start on slot 1, since slot 0 is blank.
 * Each function creates the widgets, hands them to the view component and binds button presses by
 * operation name to the object that carries that component.
 */
#include "scenes/common/HouseAds.h"

#include "ads/BannerHandlerScript.h"
#include "ads/Custom_Interstitial.h"
#include "ads/ServerCalling.h"
#include "ads/can_enable.h"
#include "ads/custom_banner_timer.h"
#include "ads/native_icon_ad.h"
#include "ads/timer_counter.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "menus/Top_new_games.h"
#include "scenes/common/HouseAdContent.h"
#include "scenes/common/UiKit.h"

namespace house_ads {

namespace {

constexpr int interstitial_sort_order = 50;

// Where the close button lies; the countdown badge covers it whole at first, so the picture
// shows a clock face in its place that sweeps away to uncover CLOSE.
constexpr glm::vec2 close_button_at{560, 300};
constexpr glm::vec2 close_button_size{120, 70};
constexpr glm::vec2 badge_margin{4, 4};

// The badge counts down over the picture; the close button lies under it until it goes. The
// seconds left stand beside it, where the uncovered CLOSE never runs into them.
engine::SceneObject& countdown_badge(engine::SceneObject& interstitial) {
    // The margin counts on both sides: 120 by 70 grows to 128 by 78, so the badge reaches 4 past
    // the button on every edge.
    const glm::vec2 size = close_button_size + badge_margin * 2.0f;
    engine::Image& badge =
        ui_kit::image(interstitial, "inst_timer", close_button_at, size, {0.1f, 0.1f, 0.1f, 0.95f});
    badge.fill_method = engine::FillMethod::radial;
    auto& timer = badge.object().add<timer_counter>();
    constexpr glm::vec2 seconds_size{56, 56};
    engine::Image& seconds =
        ui_kit::image(badge.object(), "inst_timer_back", {-(size.x + seconds_size.x) / 2 - 8, 0},
                      seconds_size, {0.1f, 0.1f, 0.1f, 0.95f});
    // The seconds are only for reading, so a touch on them is not caught here.
    seconds.touch_target = false;
    timer.counter_text =
        &ui_kit::readout(seconds.object(), "inst_timer_text", "5", {0, 0}, seconds_size);
    return badge.object();
}

}  // namespace

// The view component sits on the holder and the visible parts on its child, which is why the
// buttons are bound to the holder.
void interstitial(engine::Scene& scene) {
    engine::SceneObject& canvas =
        ui_kit::canvas(scene, "house_ads_canvas", interstitial_sort_order);
    engine::SceneObject& holder = canvas.add_child("house_interstitial");
    auto& view = holder.add<Custom_Interstitial>();
    engine::SceneObject& shown = holder.add_child("custom_interstitial");
    shown.add<engine::RectArea>().stretch();
    auto& picture = shown.add<engine::RawImage>();
    const HouseAdContent& content = built_in_house_ads();
    picture.texture = content.pictures[1];
    view.inst_bg = &picture;
    view.inst_images = content.pictures;
    view.links = content.picture_links;
    // Must name the same slot as the picture set above, or the first tap would open another game's
    // page.
    view.SelectedLink = content.picture_links[1];
    // The whole picture opens its game's store page, as a tap on an interstitial does.
    shown.add<engine::Button>().on_click.bind(holder, "open_game");
    ui_kit::button(shown, "inst_close_button", "CLOSE", close_button_at, close_button_size, holder,
                   "UI_Close_btn");
    ui_kit::button(shown, "inst_privacy_button", "PRIVACY", {-475, -300}, {320, 60}, holder,
                   "open_privacy");
    // Made after the close button, so that the badge lies on top of it.
    view.TimerImageObj = &countdown_badge(shown);
}

// The strip is a child of the given place, while the view sits on the place itself, next to any
// watchdog found there.
void banner(engine::SceneObject& place) {
    auto& view = place.add<custom_banner_timer>();
    engine::SceneObject& strip = place.add_child("house_banner_strip");
    strip.add<engine::RectArea>().stretch();
    strip.add<engine::Image>().color = {0.05f, 0.05f, 0.08f, 0.9f};
    const HouseAdContent& content = built_in_house_ads();
    engine::Image& icon = ui_kit::image(strip, "house_banner_icon", {-280, 0}, {46, 46});
    // Icon, name and link belong together by slot number, so the icon and name shown first have to
    // come from the same slot.
    icon.sprite = content.icons[1];
    view.icon = &icon;
    view.game_name =
        &ui_kit::readout(strip, "house_banner_name", content.names[1], {20, 0}, {480, 46}, 24);
    strip.add<engine::Button>().on_click.bind(place, "open_link");
    view.banner_obj = &strip;
    view.game_images = content.icons;
    view.game_names = content.names;
    view.games_links = content.links;
    // The watchdog is optional and is only looked for now; a place that wants one must have the
    // BannerHandlerScript before this function is called.
    if (auto* watchdog = place.get<BannerHandlerScript>()) watchdog->banner_script = &view;
}

void icon_ad(engine::SceneObject& panel, glm::vec2 offset) {
    const HouseAdContent& content = built_in_house_ads();
    engine::Image& icon = ui_kit::image(panel, "icon_ad", offset, {120, 120});
    icon.sprite = content.icons[1];
    // The picture's own object carries the view and the button, so a tap anywhere on the icon
    // opens the link.
    engine::SceneObject& holder = icon.object();
    auto& view = holder.add<native_icon_ad>();
    view.icon = &icon;
    view.game_name =
        &ui_kit::readout(holder, "icon_ad_name", content.names[1], {0, -80}, {220, 36}, 20);
    view.game_images = content.icons;
    view.game_names = content.names;
    view.games_links = content.links;
    holder.add<engine::Button>().on_click.bind(holder, "open_link");
    holder.add<can_enable>();
}

void top_new_game_button(engine::SceneObject& panel, glm::vec2 offset) {
    engine::Button& button =
        ui_kit::button(panel, "top_new_game_button", "NEW GAMES", offset, {220, 70});
    // Goes on the button's own object because the press is bound to that object on the next line.
    button.object().add<Top_new_games>();
    button.on_click.bind(button.object(), "open_top_new_game");
    button.object().add<can_enable>();
}

void server_calling(engine::Scene& scene) {
    scene.create_object("server_calling").add<ServerCalling>();
}

}  // namespace house_ads
