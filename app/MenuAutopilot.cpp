#include "app/MenuAutopilot.h"

#include <algorithm>
#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "mission/ArmourVest.h"

namespace app {

namespace {

constexpr int weapons_in_shop = 4;
constexpr int most_levels = 195;
constexpr int levels_back_to_earn = 10;

using Kind = Purchase::Kind;

// The store tab of a consumable or the vest.
const char* store_tab(Kind kind) {
    return kind == Kind::med_kits ? "medic" : kind == Kind::air_strikes ? "air_strike" : "armour";
}

std::string items(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

MenuAutopilot::MenuAutopilot(engine::World& world, ScreenHands& hands)
    : world_(world),
      hands_(hands),
      prices_(shop_prices(world)),
      value_(weapon_table_value(world)) {}

int MenuAutopilot::coins() const {
    return saved::total_coins.get(world_.prefs());
}

// What an errand raises: the count of the consumable, the weapon's ownership or the level of
// the upgraded statistic.
int MenuAutopilot::stock_count() const {
    engine::PreferenceStore& prefs = world_.prefs();
    switch (errand_.kind) {
        case Kind::med_kits:
            return saved::medic_pack_count.get(prefs);
        case Kind::air_strikes:
            return saved::air_strike_count.get(prefs);
        case Kind::armour:
            return ArmourVest::is_equipped(world_) ? 1 : 0;
        case Kind::weapon:
            return saved::weapons_unlocked(errand_.weapon).get(prefs);
        case Kind::upgrade:
            // The level before the shop's row first writes it is the one the wish was made on.
            return saved::weapon_upgrade(errand_.weapon, errand_.statistic)
                .get(prefs, errand_.level - 1);
        case Kind::nothing:
            break;
    }
    return 0;
}

// The wish is an errand only once the coins cover it.
void MenuAutopilot::choose_errand() {
    const Armoury armoury = read_armoury(world_, prices_, weapons_in_shop);
    errand_ = wanted_purchase(armoury, prices_, value_);
    if (!can_afford(errand_, armoury, prices_)) errand_ = {};
    coins_before_ = coins();
    count_before_ = stock_count();
    announced_ = false;
}

bool MenuAutopilot::errand_done() const {
    return errand_.kind != Kind::nothing && stock_count() > count_before_;
}

void MenuAutopilot::report_done(std::vector<std::string>& events) {
    const std::string paid = " for " + std::to_string(coins_before_ - coins()) + " coins";
    const int bought = stock_count() - count_before_;
    switch (errand_.kind) {
        case Kind::med_kits:
            events.push_back("bought " + items(bought, "med kit", "med kits") + paid);
            break;
        case Kind::air_strikes:
            events.push_back("bought " + items(bought, "air strike", "air strikes") + paid);
            break;
        case Kind::nothing:
            break;
        default:
            events.push_back("bought " + errand_.describe() + paid);
            break;
    }
    errand_ = {};
}

std::vector<std::string> MenuAutopilot::look() {
    std::vector<std::string> events;
    if (!hands_.ready() || hands_.is_active("loading_panel")) return events;
    if (hands_.tap_when_active("language_1")) return events;
    if (hands_.is_active("main_menu_panel")) {
        choose_errand();
        const Kind kind = errand_.kind;
        const char* door = kind == Kind::weapon || kind == Kind::upgrade ? "weapons_button"
                           : kind == Kind::nothing                       ? "play_button"
                                                                         : "store_button";
        hands_.tap_when_active(door);
    } else if (hands_.is_active("Weapon_Upgrade_panel")) {
        shop_for_upgrade(events);
    } else if (hands_.is_active("Weapon_Selection")) {
        shop_for_weapon(events);
    } else if (hands_.is_active("store_panel")) {
        shop_for_item(events);
    } else if (hands_.is_active("level_selection_panel")) {
        choose_level(events);
    } else {
        hands_.tap_when_active("ok_button");
    }
    return events;
}

// Back from a mission the menu opens here; shopping is done from the main panel.
void MenuAutopilot::choose_level(std::vector<std::string>& events) {
    choose_errand();
    if (errand_.kind != Kind::nothing) {
        hands_.tap_when_active("level_selection_panel", "back_button");
        return;
    }
    const int level = level_to_play();
    if (!hands_.tap_when_active("level_" + std::to_string(level)) || hands_.ready()) return;
    const Purchase wish =
        wanted_purchase(read_armoury(world_, prices_, weapons_in_shop), prices_, value_);
    events.push_back("holding " + std::to_string(coins()) + " coins, saving for " +
                     wish.describe() + " at " + std::to_string(wish.price) + " coins");
}

// The highest unlocked level; but a player with no med kit left and too few coins for one
// replays an easier level to earn some, since a lost mission pays nothing.
int MenuAutopilot::level_to_play() const {
    const int highest =
        std::clamp(saved::levels_unlocked.get_or_first_start(world_.prefs()), 1, most_levels);
    const int kit_price = prices_.medic_packs.empty() ? 0 : prices_.medic_packs.front().price;
    const bool broke = saved::medic_pack_count.get(world_.prefs()) == 0 && coins() < kit_price;
    return broke ? std::max(1, highest - levels_back_to_earn) : highest;
}

void MenuAutopilot::shop_for_weapon(std::vector<std::string>& events) {
    if (errand_.kind == Kind::weapon && errand_done()) report_done(events);
    if (errand_.kind != Kind::weapon && errand_.kind != Kind::upgrade) {
        hands_.tap_when_active("Weapon_Selection", "back_button");
        return;
    }
    const std::string page = "weapon_page_" + std::to_string(errand_.weapon);
    if (!hands_.is_active(page)) {
        hands_.tap_when_active("Weapon_Selection", "next_button");
    } else if (errand_.kind == Kind::weapon) {
        if (hands_.tap_when_active(page, "locked/buy_button")) announce(events);
    } else {
        hands_.tap_when_active(page, "unlocked/upgrade_button");
    }
}

void MenuAutopilot::shop_for_upgrade(std::vector<std::string>& events) {
    if (errand_.kind == Kind::upgrade && errand_done()) report_done(events);
    const std::string page = "upgrade_page_" + std::to_string(errand_.weapon);
    if (errand_.kind != Kind::upgrade || !hands_.is_active(page)) {
        hands_.tap_when_active("Weapon_Upgrade_panel", "back_button");
        return;
    }
    if (hands_.tap_when_active(page, errand_.statistic + "_row/upgrade_button")) announce(events);
}

void MenuAutopilot::shop_for_item(std::vector<std::string>& events) {
    const Kind kind = errand_.kind;
    const bool for_store =
        kind == Kind::med_kits || kind == Kind::air_strikes || kind == Kind::armour;
    if (for_store && errand_done()) report_done(events);
    if (errand_.kind != kind || !for_store) {
        hands_.tap_when_active("store_panel", "back_button");
        return;
    }
    const std::string tab = store_tab(kind);
    if (!hands_.is_active(tab + "_packs")) {
        hands_.tap_when_active(tab + "_tab");
        return;
    }
    if (hands_.tap_when_active(tab + "_pack_1")) announce(events);
}

// The first pack of the store's list of the kind, the one the career buys.
std::optional<ShopPack> MenuAutopilot::first_pack() const {
    const std::vector<ShopPack>& packs = errand_.kind == Kind::med_kits ? prices_.medic_packs
                                         : errand_.kind == Kind::air_strikes
                                             ? prices_.air_strike_packs
                                             : prices_.armour_packs;
    if (packs.empty()) return std::nullopt;
    return packs.front();
}

// The purchase about to be made, told once per errand, so that whoever reads the lines knows
// what the save must hold if the game stops before it says the purchase went through: "buying
// weapon 3 for 800 of 1234 coins", "buying 1 med kit for 50 of 1234 coins with 2 held".
void MenuAutopilot::announce(std::vector<std::string>& events) {
    if (announced_) return;
    announced_ = true;
    std::string what = errand_.describe();
    int price = errand_.price;
    const bool counted = errand_.kind == Kind::med_kits || errand_.kind == Kind::air_strikes;
    if (counted) {
        const std::optional<ShopPack> pack = first_pack();
        if (!pack) return;
        const bool one = pack->number_of_items == 1;
        what = std::to_string(pack->number_of_items) + " " +
               (errand_.kind == Kind::med_kits ? (one ? "med kit" : "med kits")
                                               : (one ? "air strike" : "air strikes"));
        price = pack->price;
    }
    std::string line = "buying " + what + " for " + std::to_string(price) + " of " +
                       std::to_string(coins_before_) + " coins";
    if (counted) line += " with " + std::to_string(count_before_) + " held";
    events.push_back(std::move(line));
}

}  // namespace app
