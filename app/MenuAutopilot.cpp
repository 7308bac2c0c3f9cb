#include "app/MenuAutopilot.h"

#include <algorithm>
#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"

namespace app {

namespace {

constexpr int weapons_in_shop = 4;
constexpr int med_kits_wanted = 3;
constexpr int air_strikes_wanted = 2;
constexpr int most_levels = 195;

}  // namespace

MenuAutopilot::MenuAutopilot(engine::World& world, ScreenHands& hands)
    : world_(world), hands_(hands), prices_(shop_prices(world)) {
    items_ = {{"medic", saved::medic_pack_count, "med kit", "med kits", med_kits_wanted,
               &prices_.medic_packs},
              {"air_strike", saved::air_strike_count, "air strike", "air strikes",
               air_strikes_wanted, &prices_.air_strike_packs}};
}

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

// Stock is topped up one small pack at a time, and only while the coins would buy two of them.
const MenuAutopilot::Item* MenuAutopilot::item_to_stock_up() const {
    for (const Item& item : items_) {
        const int price = item.packs->empty() ? 0 : item.packs->front().price;
        if (price > 0 && item.count.get(world_.prefs()) < item.wanted && coins() >= 2 * price) {
            return &item;
        }
    }
    return nullptr;
}

// The stock comes first: a player who spends everything on a weapon goes into the next fight
// without a med kit.
void MenuAutopilot::choose_errand() {
    coins_before_ = coins();
    item_ = item_to_stock_up();
    weapon_ = item_ ? 0 : next_weapon_to_buy();
    count_before_ = item_ ? item_->count.get(world_.prefs()) : 0;
    errand_ = item_ ? Errand::item : weapon_ != 0 ? Errand::weapon : Errand::none;
    announced_ = false;
}

void MenuAutopilot::announce(std::vector<std::string>& events, const std::string& what, int price) {
    if (announced_) return;
    announced_ = true;
    std::string line = "buying " + what + " for " + std::to_string(price) + " of " +
                       std::to_string(coins_before_) + " coins";
    if (item_) line += " with " + std::to_string(count_before_) + " held";
    events.push_back(std::move(line));
}

std::vector<std::string> MenuAutopilot::look() {
    std::vector<std::string> events;
    if (!hands_.ready() || hands_.is_active("loading_panel")) return events;
    if (hands_.tap_when_active("language_1")) return events;
    if (hands_.is_active("main_menu_panel")) {
        choose_errand();
        const char* door = errand_ == Errand::weapon ? "weapons_button"
                           : errand_ == Errand::item ? "store_button"
                                                     : "play_button";
        hands_.tap_when_active(door);
    } else if (hands_.is_active("Weapon_Selection")) {
        shop_for_weapon(events);
    } else if (hands_.is_active("store_panel")) {
        shop_for_item(events);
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
    if (hands_.is_active(page) && hands_.tap_when_active("buy_button")) {
        announce(events, "weapon " + std::to_string(weapon_),
                 prices_.weapon_price(weapon_).value_or(0));
        return;
    }
    hands_.tap_when_active("next_button");
}

void MenuAutopilot::shop_for_item(std::vector<std::string>& events) {
    if (errand_ == Errand::item) {
        const int bought = item_->count.get(world_.prefs()) - count_before_;
        if (bought > 0) {
            events.push_back("bought " + std::to_string(bought) + " " +
                             (bought == 1 ? item_->one : item_->many) + " for " +
                             std::to_string(coins_before_ - coins()) + " coins");
            errand_ = Errand::none;
        }
    }
    if (errand_ != Errand::item) {
        hands_.tap_when_active("back_button");
        return;
    }
    const std::string tab = item_->tab;
    if (!hands_.is_active(tab + "_packs")) {
        hands_.tap_when_active(tab + "_tab");
        return;
    }
    if (hands_.tap_when_active(tab + "_pack_1")) {
        const ShopPack& pack = item_->packs->front();
        announce(events,
                 std::to_string(pack.number_of_items) + " " +
                     (pack.number_of_items == 1 ? item_->one : item_->many),
                 pack.price);
    }
}

}  // namespace app
