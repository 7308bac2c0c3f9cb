#include "app/MenuAutopilot.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "startup/SavedGame.h"

namespace app {

namespace {

constexpr int weapons_in_shop = 4;
constexpr int med_kits_wanted = 3;
constexpr int most_levels = 195;

}  // namespace

MenuAutopilot::MenuAutopilot(engine::World& world, ScreenHands& hands)
    : world_(world), hands_(hands), prices_(shop_prices(world)) {}

int MenuAutopilot::coins() const {
    return saved::total_coins.get(world_.prefs());
}

int MenuAutopilot::next_weapon_to_buy() const {
    for (int weapon = 2; weapon <= weapons_in_shop; ++weapon) {
        if (saved::weapons_unlocked(weapon).get(world_.prefs()) != 0) continue;
        const int price = prices_.weapon_price(weapon).value_or(0);
        return price <= coins() ? weapon : 0;
    }
    return 0;
}

int MenuAutopilot::med_kit_price() const {
    return prices_.medic_packs.empty() ? 0 : prices_.medic_packs.front().price;
}

void MenuAutopilot::choose_errand() {
    coins_before_ = coins();
    kits_before_ = saved::medic_pack_count.get(world_.prefs());
    weapon_ = next_weapon_to_buy();
    if (weapon_ != 0) {
        errand_ = Errand::weapon;
    } else if (kits_before_ < med_kits_wanted && med_kit_price() > 0 &&
               coins_before_ >= 2 * med_kit_price()) {
        errand_ = Errand::med_kit;
    } else {
        errand_ = Errand::none;
    }
}

std::vector<std::string> MenuAutopilot::look() {
    std::vector<std::string> events;
    if (!hands_.ready() || hands_.is_active("loading_panel")) return events;
    if (hands_.tap_when_active("language_1")) return events;
    if (hands_.is_active("main_menu_panel")) {
        choose_errand();
        const char* door = errand_ == Errand::weapon    ? "weapons_button"
                           : errand_ == Errand::med_kit ? "store_button"
                                                        : "play_button";
        hands_.tap_when_active(door);
    } else if (hands_.is_active("Weapon_Selection")) {
        shop_for_weapon(events);
    } else if (hands_.is_active("store_panel")) {
        shop_for_med_kit(events);
    } else if (hands_.is_active("level_selection_panel")) {
        // Back from a mission the menu opens here; shopping is done from the main panel.
        choose_errand();
        if (errand_ != Errand::none) {
            hands_.tap_when_active("back_button");
            return events;
        }
        const int level =
            std::clamp(saved::levels_unlocked.get_or_first_start(world_.prefs()), 1, most_levels);
        hands_.tap_when_active("level_" + std::to_string(level));
    } else {
        hands_.tap_when_active("ok_button");
    }
    return events;
}

void MenuAutopilot::shop_for_weapon(std::vector<std::string>& events) {
    if (errand_ == Errand::weapon && saved::weapons_unlocked(weapon_).get(world_.prefs()) != 0) {
        events.push_back("bought weapon " + std::to_string(weapon_) + " for " +
                         std::to_string(coins_before_ - coins()) + " coins");
        errand_ = Errand::none;
    }
    if (errand_ != Errand::weapon) {
        hands_.tap_when_active("back_button");
        return;
    }
    const std::string page = "weapon_page_" + std::to_string(weapon_);
    if (hands_.is_active(page) && hands_.tap_when_active("buy_button")) return;
    hands_.tap_when_active("next_button");
}

void MenuAutopilot::shop_for_med_kit(std::vector<std::string>& events) {
    const int kits = saved::medic_pack_count.get(world_.prefs());
    if (errand_ == Errand::med_kit && kits > kits_before_) {
        events.push_back("bought " + std::to_string(kits - kits_before_) + " med kit" +
                         (kits - kits_before_ == 1 ? "" : "s") + " for " +
                         std::to_string(coins_before_ - coins()) + " coins");
        errand_ = Errand::none;
    }
    if (errand_ != Errand::med_kit) {
        hands_.tap_when_active("back_button");
        return;
    }
    if (!hands_.is_active("medic_packs")) {
        hands_.tap_when_active("medic_tab");
        return;
    }
    hands_.tap_when_active("medic_pack_1");
}

}  // namespace app
