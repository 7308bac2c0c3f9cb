/*
 * Builds the mission's pause, success, failure, prompt and gift panels, and leaves them hidden.
 * Each builder creates its panel, binds the buttons mostly to InGameGUI, and stores the panel in a
 * field of that component, through which it can be reached later. The failure panel differs in
 * that a LossReport on the panel itself holds the texts to fill. Panels that belong on top of the
 * end panels are built after them.
 */
#include "scenes/mission/MissionEndPanels.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "kit/PlayerHealth.h"
#include "menus/rate_us_panel.h"
#include "mission/InGameGUI.h"
#include "mission/LevelAnalytics.h"
#include "mission/LossReport.h"
#include "scenes/common/AndroidOnly.h"
#include "scenes/common/RateAndShare.h"
#include "scenes/common/RewardOffers.h"
#include "scenes/common/UiKit.h"

namespace {

using engine::SceneObject;

// The title goes in before the panel is switched off, and callers add the rest to the hidden panel
// afterwards. Nothing here switches a panel on.
SceneObject& hidden_panel(SceneObject& parent, std::string name, std::string title) {
    SceneObject& panel = ui_kit::panel(parent, std::move(name), {0.02f, 0.03f, 0.05f, 0.9f});
    ui_kit::text(panel, "title", std::move(title), {0, 220}, {900, 70}, 48);
    panel.set_active(false);
    return panel;
}

// A panel with a question and a single button. The operation must be a method of InGameGUI without
// parameters; panels whose handlers take an argument, or belong to another component, are put
// together by hand below. The returned reference is meant for the matching field of the component.
engine::Ref<SceneObject> prompt(SceneObject& canvas, InGameGUI& gui, std::string name,
                                std::string question, std::string button_label,
                                void (InGameGUI::*operation)()) {
    SceneObject& panel = hidden_panel(canvas, std::move(name), std::move(question));
    ui_kit::button(panel, "ok_button", std::move(button_label), {0, -120}, {280, 90}, gui,
                   operation);
    return &panel;
}

// RESUME carries the back action, the same one the HUD's pause button uses, so one key is tied to
// both pausing and resuming.
void build_pause_panel(SceneObject& canvas, InGameGUI& gui) {
    SceneObject& panel = hidden_panel(canvas, "pause_panel", "PAUSED");
    ui_kit::key_for(ui_kit::button(panel, "resume_button", "RESUME", {0, 40}, {320, 90}, gui,
                                   &InGameGUI::resume_pressed),
                    engine::Action::back);
    ui_kit::button(panel, "restart_button", "RESTART", {0, -70}, {320, 90}, gui,
                   &InGameGUI::restart_btn_pressed);
    ui_kit::button(panel, "home_button", "HOME", {0, -180}, {320, 90}, gui,
                   &InGameGUI::home_btn_pressed);
    gui.pause_panel = &panel;
}

// The numbers start as placeholders, and the component keeps pointers to the three value texts.
// The labels beside them are fixed and need no pointer.
void build_success_panel(SceneObject& canvas, InGameGUI& gui) {
    SceneObject& panel = hidden_panel(canvas, "level_success_panel", "MISSION ACCOMPLISHED");
    ui_kit::text(panel, "kills_label", "Enemies killed", {-150, 140}, {300, 40});
    gui.game_end_enimies_killed_count =
        &ui_kit::text(panel, "game_end_enimies_killed_count", "0", {150, 140}, {200, 40});
    ui_kit::text(panel, "vehicles_label", "Vehicles destroyed", {-160, 95}, {400, 40});
    gui.game_end_vehicles_destroyed =
        &ui_kit::readout(panel, "game_end_vehicles_destroyed", "0 / 0", {150, 95}, {200, 40});
    ui_kit::text(panel, "coins_label", "Coins", {-150, 50}, {300, 40});
    gui.game_end_total_coins =
        &ui_kit::text(panel, "game_end_total_coins", "0", {150, 50}, {200, 40});
    ui_kit::button(panel, "next_button", "NEXT", {220, -180}, {260, 90}, gui,
                   &InGameGUI::next_button_pressed);
    ui_kit::button(panel, "home_button", "HOME", {-220, -180}, {260, 90}, gui,
                   &InGameGUI::home_btn_pressed);
    ui_kit::button(panel, "restart_button", "REPLAY", {0, -180}, {160, 90}, gui,
                   &InGameGUI::restart_btn_pressed);
    // The AndroidOnly component goes on this button's object alone, so it concerns SHARE and
    // leaves the rest of the panel out of it.
    ui_kit::button(panel, "share_button", "SHARE", {-220, -275}, {260, 70}, gui,
                   &InGameGUI::simple_share)
        .object()
        .add<AndroidOnly>();
    // Mirrors SHARE at the same height, with x = 220 against -220. It is made by the shared helper
    // and not bound to the mission's component here.
    rate_and_share::rate_button(panel, "rate_us_button", {220, -275}, {260, 70});
    reward_offers::double_coins(panel);
    gui.level_success_panel = &panel;
}

// Takes the whole set of targets, since the report needs the player as well as the component.
void build_fail_panel(SceneObject& canvas, const MissionHudTargets& t) {
    InGameGUI& gui = t.gui;
    SceneObject& panel = hidden_panel(canvas, "level_fail_panel", "MISSION FAILED");
    auto& report = panel.add<LossReport>();
    // The report reads from the player's health component, so the player must already have it when
    // the panels are built; otherwise the lookup finds nothing to link.
    report.player = t.player.get<kit::PlayerHealth>();
    report.cause_text = &ui_kit::readout(panel, "loss_cause", "", {0, 170}, {900, 44}, 32);
    ui_kit::text(panel, "kills_label", "Enemies killed", {-150, 110}, {300, 40});
    report.enemies_killed_text =
        &ui_kit::readout(panel, "loss_enemies_killed_count", "0", {150, 110}, {200, 40});
    ui_kit::button(panel, "restart_button", "RETRY", {0, 0}, {320, 90}, gui,
                   &InGameGUI::restart_btn_pressed);
    ui_kit::button(panel, "home_button", "HOME", {-220, -150}, {260, 90}, gui,
                   &InGameGUI::home_btn_pressed);
    ui_kit::button(panel, "buy_button", "STORE", {220, -150}, {260, 90}, gui,
                   &InGameGUI::buy_button_pressed);
    panel.add<Level_Fail_Analytics>();
    gui.level_fail_panel = &panel;
}

// These panels come after the success panel on the same canvas, which is what lets them lie over
// it.
void build_prompts(SceneObject& canvas, InGameGUI& gui) {
    // Over the success panel: either button gives the end panel back.
    SceneObject& rate = hidden_panel(canvas, "rate_us_panel", "Enjoying Tamberlo? Rate us!");
    // The rating buttons go to a component on this panel, unlike the other prompts, whose buttons
    // call InGameGUI.
    auto& rating = rate.add<rate_us_panel>();
    ui_kit::button(rate, "rate_button", "RATE", {-180, -120}, {260, 90}, rating,
                   &rate_us_panel::rate_us_ingame_pressed);
    ui_kit::button(rate, "close_button", "LATER", {180, -120}, {260, 90}, rating,
                   &rate_us_panel::close_ingame_pressed);
    gui.rate_us_panel = &rate;
    SceneObject& want = hidden_panel(canvas, "want_to_rate", "Would you rate Tamberlo?");
    // One handler serves both answers: YES passes 1 and NO passes 0.
    ui_kit::button(want, "yes_button", "YES", {-180, -120}, {260, 90}, gui, &InGameGUI::yes_or_no,
                   1);
    ui_kit::button(want, "no_button", "NO", {180, -120}, {260, 90}, gui, &InGameGUI::yes_or_no, 0);
    gui.want_to_rate = &want;
    SceneObject& share = hidden_panel(canvas, "share_us_panel", "Share and get 100 coins");
    ui_kit::button(share, "share_button", "SHARE", {-180, -120}, {260, 90}, gui,
                   &InGameGUI::share_game);
    ui_kit::button(share, "close_button", "CLOSE", {180, -120}, {260, 90}, gui,
                   &InGameGUI::share_close_btn);
    gui.share_us_panel = &share;
    gui.share_added_coins = prompt(canvas, gui, "share_added_coins", "100 coins added!", "OK",
                                   &InGameGUI::ok_pressed_share_added_coins);
    gui.doubled_panel = prompt(canvas, gui, "doubled_panel", "Coins doubled!", "OK",
                               &InGameGUI::ok_pressed_doubled);
    // The amount is added to the panel that prompt has just returned, so the field must be filled
    // before this line reads it.
    gui.double_coins_text =
        &ui_kit::text(*gui.doubled_panel, "double_coins_text", "0", {0, 60}, {300, 50}, 40);
    // The reward panel and the "not enough" panel share close_reward_panel, so a change to that
    // handler affects both, although their buttons read STORE and OK.
    gui.reward_panel =
        prompt(canvas, gui, "reward_panel", "Reward", "STORE", &InGameGUI::close_reward_panel);
    gui.not_enough_panel = prompt(canvas, gui, "not_enough_panel", "Not enough coins", "OK",
                                  &InGameGUI::close_reward_panel);
    // This panel gets no button here and an empty title; the component just receives the pointer.
    gui.scrath_panel = &hidden_panel(canvas, "scrath_panel", "");
}

// The list is indexed by level, with entry 0 unused, and a value of 0 means the level gives no
// weapon. For {0, 0, 2} level 1 is skipped and level 2 gets "gift_panel_2" with weapon 2 in its
// crate.
void build_gift_panels(SceneObject& canvas, InGameGUI& gui,
                       const std::vector<int>& gift_weapon_by_level) {
    // Sized like the incoming list and filled with nulls, so a level without a gift has a null
    // entry that readers must expect. An empty list gives an empty vector, and the loop does not
    // run.
    gui.GiftWeaponPanel.assign(gift_weapon_by_level.size(), nullptr);
    for (std::size_t level = 1; level < gift_weapon_by_level.size(); ++level) {
        if (gift_weapon_by_level[level] == 0) continue;
        SceneObject& panel =
            hidden_panel(canvas, "gift_panel_" + std::to_string(level), "NEW WEAPON UNLOCKED");
        // The button passes its own panel to the handler, so one method can serve the gift panels
        // and the armour panel below.
        ui_kit::button(panel, "ok_button", "OK", {0, -120}, {260, 90}, gui,
                       &InGameGUI::GiftOkPressed, &panel);
        reward_offers::gift_crate(panel, gift_weapon_by_level[level]);
        gui.GiftWeaponPanel[level] = &panel;
    }
    SceneObject& armour = hidden_panel(canvas, "armour_panel", "ARMOUR UPGRADED");
    ui_kit::button(armour, "ok_button", "OK", {0, -120}, {260, 90}, gui, &InGameGUI::GiftOkPressed,
                   &armour);
    gui.ArmourUpgradedPanel = &armour;
}

}  // namespace

// The order sets what lies on top: the prompts and gifts are added after the end panels they may
// have to cover.
void build_end_panels(SceneObject& canvas, const MissionHudTargets& t,
                      const std::vector<int>& gift_weapon_by_level) {
    build_pause_panel(canvas, t.gui);
    build_success_panel(canvas, t.gui);
    build_fail_panel(canvas, t);
    build_prompts(canvas, t.gui);
    build_gift_panels(canvas, t.gui, gift_weapon_by_level);
}
