/*
 * Builds the main menu's own panels on a shared canvas and wires their buttons to main_menu_1, to
 * a PanelOpener or to a script on the panel itself. The builders create the objects, hand their
 * addresses to the scripts that drive them and return the panel, while prompts stores its three
 * panels in the menu directly. Apart from the main panel, the panels are returned or stored
 * inactive. Levels are offered in two views, a grid with a button per level and a paged view with
 * ten reusable slots, and a pair of openers leads from one to the other.
 */
#include "scenes/main_menu/MenuPanels.h"

#include <algorithm>
#include <string>

#include "audio/AudioPause.h"
#include "audio/FooterSound.h"
#include "contracts/SavedGame.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "menus/ButtonPulse.h"
#include "menus/LevelSelectionScroll.h"
#include "menus/LevelUnlockedHandler.h"
#include "menus/PageSlide.h"
#include "menus/levelSelection_Scroll.h"
#include "menus/level_next_controller.h"
#include "menus/level_selection_locking.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"
#include "menus/music_value.h"
#include "menus/rate_us_panel.h"
#include "menus/sensitivity_value.h"
#include "menus/sound_value.h"
#include "menus/sprite_switch.h"
#include "scenes/common/AndroidOnly.h"
#include "scenes/common/PanelOpener.h"
#include "scenes/common/RateAndShare.h"
#include "scenes/common/ShopWidgets.h"
#include "scenes/common/UiKit.h"

namespace menu_panels {

namespace {

using engine::SceneObject;

// Gives the menu's full-screen panels one look and title place. The panel is already inactive when
// the caller adds its contents, so nothing flashes up while the scene is built.
SceneObject& hidden(SceneObject& canvas, std::string name, std::string title) {
    SceneObject& panel = ui_kit::panel(canvas, std::move(name), {0.06f, 0.08f, 0.07f, 1});
    ui_kit::text(panel, "title", std::move(title), {0, 285}, {1000, 90}, 48);
    panel.set_active(false);
    return panel;
}

// Lays out one setting as a label, a slider and optional step buttons. Volume can be any script
// with a sen_slider field and an on_slider_change method that fits the slider's event; its type
// must be named in the call when no step methods are given. Leaving up or down null drops that
// button, as the sensitivity row does with both.
template <class Volume>
void volume_row(SceneObject& panel, const std::string& name, const char* label, float y,
                void (Volume::*up)() = nullptr, void (Volume::*down)() = nullptr) {
    ui_kit::text(panel, name + "_label", label, {-420, y}, {240, 40}, 24);
    SceneObject& row = panel.add_child(name + "_slider");
    row.add<engine::RectArea>().place({-40, y}, {360, 30});
    row.add<engine::Image>().color = {1, 1, 1, 0.3f};
    auto& slider = row.add<engine::Slider>();
    auto& volume = row.add<Volume>();
    volume.sen_slider = &slider;
    slider.on_value_changed.bind(volume, &Volume::on_slider_change);
    if (up) ui_kit::button(panel, name + "_up", "+", {200, y}, {60, 60}, volume, up);
    if (down) ui_kit::button(panel, name + "_down", "-", {-280, y}, {60, 60}, volume, down);
}

void mute_button(SceneObject& panel, main_menu_1& menu, const char* name, const char* label,
                 const saved::Fixed<std::string>& setting,
                 void (main_menu_1::*toggle)(engine::SceneObject*), glm::vec2 at) {
    engine::Button& button = ui_kit::button(panel, name, label, at, {200, 70});
    // The button passes its own object to the toggle, so the menu method receives the very button
    // that was pressed.
    button.on_click.bind(menu, toggle, &button.object());
    // The face is a picture with its own colours, and the label stands right of its speaker.
    button.sibling<engine::Image>()->color = engine::colors::white;
    button.object().find_child("label")->get<engine::RectArea>()->place({25, 0}, {150, 70});
    auto& look = button.object().add<sprite_switch>();
    // The look is tied to the saved setting by its key, the same setting the caller pairs with the
    // toggle; a mismatch would make the picture follow another setting.
    look.setting_key = setting.key();
    // The picture names come from the button's name, so "music_button" needs the sprites
    // "music_button_on" and "music_button_off". Renaming the button changes which sprites are
    // asked for.
    look.image_1 = std::make_shared<engine::Sprite>(std::string(name) + "_on");
    look.image_2 = std::make_shared<engine::Sprite>(std::string(name) + "_off");
}

// Makes two buttons for one level at the same place, an open one and a locked one, and files both
// in the builder under the level's number. The builder's lists must already reach that index,
// because they are written with [] and not grown here. Levels count from 1.
void level_button(SceneObject& grid, main_menu_1& menu, level_selection_locking& builder,
                  int level) {
    // Fifteen levels make a row, and the subtraction of 1 puts level 15 at the end of the first
    // row and not at the start of the second. Level 17 gives column 1 and row 1, so x is -480 and
    // y is 202.
    const float x = -560.0f + 80.0f * static_cast<float>((level - 1) % 15);
    // Thirteen rows between the title and the mission names, clear of both.
    const float y = 240.0f - 38.0f * static_cast<float>((level - 1) / 15);
    const std::string number = std::to_string(level);
    engine::Button& open = ui_kit::button(grid, "level_" + number, number, {x, y}, {72, 34});
    open.on_click.bind(menu, &main_menu_1::LevelButtonPressed, &open.object());
    // The level selection lets only the newest playable level pulse.
    open.object().add<ButtonPulse>();
    auto& handler = open.object().add<LevelUnlockedHandler>();
    handler.MyLevel = level;
    handler.MyText = open.object().find_child("label")->get<engine::Text>();
    builder.unlocked_levels[static_cast<std::size_t>(level)] = &open.object();
    // A locked level still shows its number, beside a lock.
    engine::Button& locked = ui_kit::button(grid, "locked_" + number, number, {x, y}, {72, 34},
                                            menu, &main_menu_1::LockButtonPressed);
    locked.sibling<engine::Image>()->color = {0.25f, 0.25f, 0.25f, 1};
    ui_kit::picture(locked.object(), "lock", "lock", {-24, 0}, {20, 20});
    // The label is moved right and narrowed to make room for the lock picture on the left.
    locked.object().find_child("label")->get<engine::RectArea>()->place({10, 0}, {52, 34});
    builder.locked_levels[static_cast<std::size_t>(level)] = &locked.object();
}

// Builds the second view of the levels: three page backgrounds and a single set of ten slots that
// serves every page. level_next_controller holds the backgrounds and slots, and the scroll script
// gets both the controller and the strip. The caller adds the way back, since this function does
// not know the grid panel.
SceneObject& paged_levels(SceneObject& canvas, main_menu_1& menu) {
    SceneObject& paged = hidden(canvas, "level_pages_panel", "LEVELS");
    auto& pages = paged.add<level_next_controller>();
    constexpr int slots = 10;
    // One entry more than there are slots, so a slot's number is its index; entry 0 stays null and
    // code that walks these lists has to allow for it.
    pages.unlocked_levels.assign(slots + 1, nullptr);
    pages.locked_levels.assign(slots + 1, nullptr);
    for (int page = 1; page <= 3; ++page) {
        SceneObject& background =
            ui_kit::panel(paged, "page_background_" + std::to_string(page), {0.1f, 0.12f, 0.1f, 1});
        // The background is kept out of touch handling, so it does not catch presses and drags
        // meant for the page.
        background.get<engine::Image>()->touch_target = false;
        background.add<PageSlide>();
        pages.panels.push_back(&background);
    }
    // Over the backgrounds: which levels the page holds.
    pages.page_levels = &ui_kit::readout(paged, "page_levels", "", {0, 185}, {600, 44}, 36);
    // The page's level buttons stand on a strip that a drag moves sideways.
    SceneObject& strip = paged.add_child("level_strip");
    strip.add<engine::RectArea>().place({0, 0}, {1100, 300});
    auto& scroll = paged.add<LevelSelectionScroll>();
    scroll.pages = &pages;
    scroll.content = &strip;
    paged.add<levelSelection_Scroll>().scroll = &scroll;
    for (int slot = 1; slot <= slots; ++slot) {
        // Two rows of five: slot 7 gives column 1, so x is -220, and being past 5 it goes to the
        // lower row at y -80.
        const float x = -440.0f + 220.0f * static_cast<float>((slot - 1) % 5);
        const float y = slot <= 5 ? 80.0f : -80.0f;
        engine::Button& open =
            ui_kit::button(strip, "slot_" + std::to_string(slot), "", {x, y}, {160, 100});
        open.on_click.bind(menu, &main_menu_1::LevelButtonPressed, &open.object());
        open.object().add<ButtonPulse>();
        // Unlike level_button, no MyLevel is set here and the label starts empty, because a slot
        // has no fixed level of its own.
        open.object().add<LevelUnlockedHandler>().MyText =
            open.object().find_child("label")->get<engine::Text>();
        pages.unlocked_levels[static_cast<std::size_t>(slot)] = &open.object();
        engine::Button& locked =
            ui_kit::button(strip, "slot_locked_" + std::to_string(slot), "", {x, y}, {160, 100},
                           menu, &main_menu_1::LockButtonPressed);
        locked.sibling<engine::Image>()->color = {0.25f, 0.25f, 0.25f, 1};
        ui_kit::picture(locked.object(), "lock", "lock", {-40, 0}, {36, 36});
        locked.object().find_child("label")->get<engine::RectArea>()->place({20, 0}, {100, 100});
        pages.locked_levels[static_cast<std::size_t>(slot)] = &locked.object();
    }
    // The page turns with a rustle, from a sound source the mute and volume settings follow.
    SceneObject& rustle = paged.add_child("page_turn_sound");
    rustle.add<engine::AudioSource>().clip = engine::make_clip("page_turn", 0.4f);
    // Marks the source as a sound effect, so it goes with the sound settings and not with the
    // music ones.
    rustle.add<AudioPause>().isMusic = false;
    auto& turn = rustle.add<FooterSound>();
    // The button call already binds the page turn, and the chained bind adds the rustle to the
    // same click. Both bindings are needed: one press turns the page and plays the sound.
    ui_kit::button(paged, "next_page_button", ">", {590, 0}, {70, 120}, pages,
                   &level_next_controller::next_btn_click)
        .on_click.bind(turn, &FooterSound::PLaySound);
    ui_kit::button(paged, "prev_page_button", "<", {-590, 0}, {70, 120}, pages,
                   &level_next_controller::pre_btn_click)
        .on_click.bind(turn, &FooterSound::PLaySound);
    return paged;
}

// Each mission gets two texts at the same place, its name and "LOCKED", for mission_sel_locking to
// choose between. Both lists are filled in mission order, so the same index means the same mission
// in each. Indexes start at 0 and the shown numbers at 1: index 2 is "MISSION 3" at x 200.
void mission_faces(SceneObject& panel) {
    auto& missions = panel.add_child("missions").add<mission_sel_locking>();
    for (int mission = 0; mission < 3; ++mission) {
        const float x = -200.0f + 200.0f * static_cast<float>(mission);
        const std::string number = std::to_string(mission + 1);
        missions.mission_unlocked.push_back(
            &ui_kit::text(missions.object(), "mission_open_" + number, "MISSION " + number,
                          {x, -250}, {180, 30}, 22)
                 .object());
        missions.mission_locked.push_back(&ui_kit::text(missions.object(),
                                                        "mission_locked_" + number, "LOCKED",
                                                        {x, -250}, {180, 30}, 22)
                                               .object());
    }
}

}  // namespace

// The only panel here that is left active, as it is the one the menu opens with. Later steps find
// "more_games_button" and "privacy_button" by name and skip what they don't find, so renaming
// either button quietly loses its ad script or motion.
SceneObject& main_panel(SceneObject& canvas, main_menu_1& menu) {
    // Translucent, so the village turning behind the menu shows through.
    SceneObject& panel = ui_kit::panel(canvas, "main_menu_panel", {0.03f, 0.05f, 0.03f, 0.45f});
    ui_kit::text(panel, "title", "TAMBERLO", {0, 250}, {900, 120}, 72);
    shop_widgets::display(panel, "coins", value_type::coins, {480, 320});
    ui_kit::button(panel, "play_button", "PLAY", {0, 100}, {340, 100}, menu,
                   &main_menu_1::play_btn_presssed);
    // The weapon shop it opens is built later (see the menu scene).
    auto& weapons = panel.add<PanelOpener>();
    // The scene builder fetches this opener with get<PanelOpener>() to set its show side. A second
    // PanelOpener on the same panel would leave it unclear which of them that call returns.
    weapons.hide = &panel;
    ui_kit::button(panel, "weapons_button", "WEAPONS", {-200, -20}, {260, 80}, weapons,
                   &PanelOpener::open);
    ui_kit::button(panel, "store_button", "STORE", {200, -20}, {260, 80}, menu,
                   &main_menu_1::store_open, 0);
    ui_kit::button(panel, "settings_button", "SETTINGS", {-200, -120}, {260, 80}, menu,
                   &main_menu_1::setting_btn_pressed);
    ui_kit::button(panel, "language_button", "LANGUAGE", {200, -120}, {260, 80}, menu,
                   &main_menu_1::language_change);
    ui_kit::button(panel, "share_button", "SHARE", {-450, -225}, {200, 70}, menu,
                   &main_menu_1::share_game)
        .object()
        .add<AndroidOnly>();
    rate_and_share::rate_button(panel, "rate_button", {-225, -225}, {200, 70});
    ui_kit::button(panel, "more_games_button", "MORE GAMES", {0, -225}, {200, 70}, menu,
                   &main_menu_1::more_game_pressed);
    // In the corner, beside the info button that slides it out.
    ui_kit::button(panel, "privacy_button", "PRIVACY", {390, -285}, {320, 50}, menu,
                   &main_menu_1::privacy_btn);
    ui_kit::button(panel, "exit_button", "EXIT", {450, -225}, {200, 70}, menu, &main_menu_1::exit);
    return panel;
}

// Builds the settings and, with them, the page of keys that is reached from here. Only the
// settings panel is returned; the keys page is held by the opener below.
SceneObject& settings(SceneObject& canvas, main_menu_1& menu) {
    SceneObject& panel = hidden(canvas, "setting_menu_panel", "SETTINGS");
    volume_row<music_value>(panel, "music", "MUSIC", 150, &music_value::music_volume_up,
                            &music_value::music_volume_down);
    volume_row<sound_value>(panel, "sound", "SOUND", 60, &sound_value::sound_volume_up,
                            &sound_value::sound_volume_down);
    volume_row<sensitivity_value>(panel, "sensitivity", "SENSITIVITY", -30);
    mute_button(panel, menu, "music_button", "Music", saved::Music, &main_menu_1::music_clicked,
                {-150, -140});
    mute_button(panel, menu, "sound_button", "Sound", saved::Sound, &main_menu_1::sound_clicked,
                {150, -140});
    ui_kit::button(panel, "store_button", "STORE", {380, -270}, {240, 80}, menu,
                   &main_menu_1::store_open, 0);
    ui_kit::button(panel, "back_button", "BACK", {-380, -270}, {240, 80}, menu,
                   &main_menu_1::back_of_setting_pressed);
    auto& opener = panel.add<PanelOpener>();
    // The page of keys is placed on the canvas and not inside this panel. The opener hides this
    // panel as it shows the page, and a child would be hidden along with its parent.
    opener.show = &controls(canvas, panel);
    opener.hide = &panel;
    ui_kit::button(panel, "controls_button", "CONTROLS", {0, -270}, {240, 80}, opener,
                   &PanelOpener::open);
    return panel;
}

// The level count is a static the console can set to anything; the panel builds a button per
// level, so a count past what any level table holds is cut to that, with a line saying so.
constexpr int most_levels_shown = 1000;

// Reads the static once, when the panel is built, so a later change of the count adds no buttons.
// A count of 1500 gives 1000 and a count of -3 gives 0, each with a line in the log; 0 itself is
// within range and gives an empty grid without a message.
std::size_t shown_level_count(engine::Log& log) {
    const int levels = mission_sel_locking::levels_in_mission;
    const int shown = std::clamp(levels, 0, most_levels_shown);
    if (shown != levels) {
        log.error("level selection: levels_in_mission " + std::to_string(levels) +
                  " is outside 0 to " + std::to_string(most_levels_shown) + "; showing " +
                  std::to_string(shown) + " levels");
    }
    // The cast comes after the clamp, as a negative count turned into an unsigned size would
    // become enormous.
    return static_cast<std::size_t>(shown);
}

SceneObject& level_selection(SceneObject& canvas, main_menu_1& menu) {
    SceneObject& panel = hidden(canvas, "level_selection_panel", "SELECT LEVEL");
    auto& builder = panel.add<level_selection_locking>();
    const std::size_t levels = shown_level_count(canvas.world().log());
    // Sized before the loop, because level_button writes straight to the level's index. The extra
    // entry lets level numbers serve as indexes, with 0 unused; for 60 levels the lists hold 61
    // entries.
    builder.unlocked_levels.assign(levels + 1, nullptr);
    builder.locked_levels.assign(levels + 1, nullptr);
    SceneObject& grid = panel.add_child("levels");
    // The grid fills the panel, so the places worked out in level_button are measured across the
    // whole panel.
    grid.add<engine::RectArea>().stretch();
    for (int level = 1; level <= static_cast<int>(levels); ++level) {
        level_button(grid, menu, builder, level);
    }
    mission_faces(panel);
    ui_kit::button(panel, "back_button", "BACK", {-480, -275}, {200, 70}, menu,
                   &main_menu_1::back_of_level_selection_pressed);
    ui_kit::button(panel, "store_button", "STORE", {480, -275}, {200, 70}, menu,
                   &main_menu_1::store_open, 0);
    SceneObject& pages = paged_levels(canvas, menu);
    auto& opener = panel.add<PanelOpener>();
    // The two views are siblings on the canvas, each with an opener that shows the other and hides
    // itself. Were the pages a child of this panel, hiding the panel would hide them too. The menu
    // is handed only the grid panel, so the pages are reached through this opener.
    opener.show = &pages;
    opener.hide = &panel;
    ui_kit::button(panel, "pages_button", "PAGES", {0, -275}, {200, 70}, opener,
                   &PanelOpener::open);
    auto& back = pages.add<PanelOpener>();
    back.show = &panel;
    back.hide = &pages;
    ui_kit::button(pages, "back_button", "BACK", {-480, -275}, {200, 70}, back, &PanelOpener::open);
    return panel;
}

// Builds the two rating prompts and the reward pop-up and stores them in the menu. It returns
// nothing, so later steps must take the panels from the menu's fields.
void prompts(SceneObject& canvas, main_menu_1& menu) {
    SceneObject& want = hidden(canvas, "want_to_rate", "Rate Tamberlo before you go?");
    // Both answers go to one method, told apart by the bound number: 1 for yes and 0 for no.
    ui_kit::button(want, "yes_button", "YES", {-180, -100}, {260, 90}, menu,
                   &main_menu_1::yes_or_no, 1);
    ui_kit::button(want, "no_button", "NO", {180, -100}, {260, 90}, menu, &main_menu_1::yes_or_no,
                   0);
    // The way back to the menu, for a player who pressed EXIT and thinks better of it; the
    // back key presses it too.
    auto& stay = want.add<PanelOpener>();
    // Only the hide side is set: going back closes the prompt and opens no other panel.
    stay.hide = &want;
    ui_kit::button(want, "back_button", "BACK", {0, -220}, {260, 80}, stay, &PanelOpener::open);
    menu.want_to_rate = &want;
    // Shown when the player leaves after agreeing to rate: closing it leaves the game.
    SceneObject& rate = hidden(canvas, "rate_us_panel", "Enjoying Tamberlo?");
    auto& rating = rate.add<rate_us_panel>();
    // These buttons call the script on the panel itself and not the menu, unlike those of the
    // other two prompts.
    ui_kit::button(rate, "rate_button", "RATE", {-180, -100}, {260, 90}, rating,
                   &rate_us_panel::rate_us_pressed);
    ui_kit::button(rate, "close_button", "CLOSE", {180, -100}, {260, 90}, rating,
                   &rate_us_panel::close_main_menu_pressed);
    menu.rate_us_panel = &rate;
    SceneObject& reward = hidden(canvas, "reward_panel", "REWARD");
    ui_kit::button(reward, "ok_button", "OK", {0, -100}, {260, 90}, menu,
                   &main_menu_1::close_reward_panel);
    menu.reward_panel = &reward;
}

}  // namespace menu_panels
