/*
 * Places the video offers, the gift crate and the banner on screens that already exist, and
 * connects their components; the effects run later, inside those components. An offer is a button
 * with a reward_video_interface on it, and the fields set on that component choose the reward. The
 * coin, weapon and level offers also build a hidden reward panel, which the offer receives as the
 * one to enable. Those panels are children of the canvas and not of the screen with the button, so
 * they can show while that screen is hidden.
 */
#include "scenes/common/RewardOffers.h"

#include <string>

#include "ads/BannerHandlerScript.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "mission/EnemyWaveSystem.h"
#include "mission/GiftPanelController.h"
#include "mission/reward_video_interface.h"
#include "scenes/common/ClosesOnShow.h"
#include "scenes/common/HouseAds.h"
#include "scenes/common/Motions.h"
#include "scenes/common/PanelOpener.h"
#include "scenes/common/UiKit.h"
#include "ui_fx/ScifiCrate.h"

namespace reward_offers {

namespace {

using engine::SceneObject;

constexpr float crate_opens_after = 1.5f;
// Two offers of this width fit on one prompt: centred at x = -230 and 230, they span -440 to -20
// and 20 to 440.
constexpr glm::vec2 offer_size{420, 80};

SceneObject& reward_panel(SceneObject& canvas, std::string name, std::string title) {
    SceneObject& panel = ui_kit::panel(canvas, std::move(name), {0.03f, 0.06f, 0.03f, 0.95f});
    ui_kit::text(panel, "title", std::move(title), {0, 160}, {900, 60}, 44);
    panel.set_active(false);
    return panel;
}

// Returns the offer and not the button, because callers go on to set the fields that choose the
// reward. The button stays within reach as the offer's sibling.
reward_video_interface& offer_button(SceneObject& parent, std::string name, std::string label,
                                     glm::vec2 offset, glm::vec2 size = offer_size) {
    engine::Button& button = ui_kit::button(parent, name, std::move(label), offset, size);
    button.object().get<engine::Image>()->color = {0.75f, 0.55f, 0.1f, 1};
    auto& offer = button.object().add<reward_video_interface>();
    button.on_click.bind(offer, &reward_video_interface::double_coins_pressed);
    return offer;
}

// The side view of a weapon, drawn at twice the height of its picture's file.
engine::Image& weapon_picture(SceneObject& panel, std::string name, int weapon) {
    // The weapon's number is part of the picture's name: weapon 3 needs a picture called
    // "weapon_3".
    return ui_kit::picture(panel, std::move(name), "weapon_" + std::to_string(weapon), {0, 40},
                           {384, 144});
}

}  // namespace

void coin_gift(SceneObject& prompt, SceneObject& canvas, int coins) {
    auto& offer = offer_button(prompt, "coin_gift_button", "FREE COINS (VIDEO)", {-230, 10});
    offer.is_any_panel_to_enable = true;
    offer.how_much_coins_to_give = coins;
    SceneObject& panel = reward_panel(canvas, "coin_gift_panel", "COINS ADDED");
    panel.add<ClosesOnShow>().prompt = &prompt;
    offer.coins_text = &ui_kit::readout(panel, "coins_text", "0", {0, 40}, {300, 60}, 48);
    ui_kit::button(panel, "ok_button", "OK", {0, -120}, {260, 90}, offer,
                   &reward_video_interface::panel_close_button);
    offer.panel_to_enable_for_reward = &panel;
}

void weapon_unlock(SceneObject& prompt, SceneObject& canvas, int weapon) {
    auto& offer = offer_button(prompt, "weapon_unlock_button", "FREE WEAPON (VIDEO)", {230, 10});
    offer.IsUnlockCarsOrWeapons = true;
    // The same number goes to the offer and to the picture below, so the panel shows the weapon
    // the offer was given.
    offer.num = weapon;
    SceneObject& panel = reward_panel(canvas, "weapon_unlocked_panel", "NEW WEAPON UNLOCKED");
    panel.add<ClosesOnShow>().prompt = &prompt;
    weapon_picture(panel, "unlocked_weapon", weapon);
    ui_kit::button(panel, "ok_button", "OK", {0, -120}, {260, 90}, offer,
                   &reward_video_interface::Weaponpanel_close_button);
    offer.panel_to_enable_for_reward = &panel;
}

void level_unlock(SceneObject& level_selection, SceneObject& canvas) {
    auto& offer = offer_button(level_selection, "level_unlock_button", "NEXT LEVEL (VIDEO)",
                               {-240, -275}, {260, 70});
    offer.IsUnlockLevels = true;
    offer.LevelSelection = &level_selection;
    SceneObject& panel = reward_panel(canvas, "level_unlocked_panel", "NEW LEVEL UNLOCKED");
    // OK goes through a PanelOpener here, where the coin and weapon panels use a close operation
    // of the offer, because closing this panel must also bring level selection back.
    auto& back = panel.add<PanelOpener>();
    ui_kit::button(panel, "ok_button", "OK", {0, -120}, {260, 90}, back, &PanelOpener::open);
    // Setting these after the button is bound is fine, since open() reads them at the press.
    back.show = &level_selection;
    back.hide = &panel;
    offer.panel_to_enable_for_reward = &panel;
}

// Needs no reward panel: the flag is the only thing set on the offer.
void double_coins(SceneObject& success_panel) {
    offer_button(success_panel, "double_coins_button", "DOUBLE COINS (VIDEO)", {0, -60})
        .is_double_coins = true;
}

void in_mission_offer(SceneObject& play_layer, EnemyWaveSystem& waves) {
    // At y = -230 and 130 high, the panel spans -295 to -165. The banner's strip ends at -335 + 25
    // = -310, which leaves 15 units between them; moving or enlarging either one uses up that gap.
    SceneObject& panel = play_layer.add_child("get_ammo_panel");
    // Low in the middle, above the banner's strip: clear of the clock, the objective, the
    // tutorial's hints and the crosshair.
    panel.add<engine::RectArea>().place({0, -230}, {460, 130});
    panel.add<engine::Image>().color = {0.02f, 0.03f, 0.05f, 0.7f};
    panel.add<engine::PointerPanel>();
    auto& offer = offer_button(panel, "get_ammo_button", "CEASEFIRE (VIDEO)", {0, 27}, {440, 60});
    // key_for wants the button, while offer_button returned the offer beside it.
    ui_kit::key_for(*offer.sibling<engine::Button>(), engine::Action::take_offer);
    offer.IsGetAmmoButton = true;
    offer.PanelToOffAfterAd_GetAmmo = &panel;
    offer.WaveSystem = &waves;
    ui_kit::key_for(ui_kit::button(panel, "no_thanks_button", "NO, THANKS", {0, -35}, {300, 46},
                                   offer, &reward_video_interface::OffPanelIfAdGetAmmoNotAvailable),
                    engine::Action::decline_offer);
}

void gift_crate(SceneObject& gift_panel, int gift_weapon) {
    const motions::Library motion(gift_panel.world().log());
    gift_panel.add<engine::AnimationController>().add_state(
        {"entrance", motion.clip("gift_entrance"), {}});
    engine::Image& crate = ui_kit::picture(gift_panel, "crate", "crate", {0, 40}, {160, 160});
    // What the crate holds shows as it bursts open.
    engine::Image& weapon = weapon_picture(gift_panel, "gift_weapon", gift_weapon);
    // The weapon is a sibling of the crate at the same spot, not its child, so it has to be hidden
    // separately and listed in the crate's `objs`.
    weapon.object().set_active(false);
    crate.object().add<ScifiCrate>().objs.push_back(&weapon.object());
    auto& opening = crate.object().add<engine::AnimationController>();
    opening.add_state({"open", motion.clip("crate_open"), {}});
    // Switched off so that showing the crate does not by itself start the opening clip.
    opening.set_enabled(false);
    crate.object().set_active(false);
    // The controller sits on the gift panel because the crate starts inactive; it gets the crate
    // and the delay of 1.5.
    auto& controller = gift_panel.add<GiftPanelController>();
    controller.Crate = &crate.object();
    controller.time = crate_opens_after;
}

void banner_watchdog(SceneObject& canvas) {
    SceneObject& place = canvas.add_child("house_banner");
    // The strip spans y = -360 to -310, so its lower edge lies on the bottom edge of the 720-high
    // canvas.
    place.add<engine::RectArea>().place({0, -335}, {640, 50});
    place.add<BannerHandlerScript>();
    // Comes after the watchdog is added, because this call wires the watchdog to the banner.
    house_ads::banner(place);
}

}  // namespace reward_offers
