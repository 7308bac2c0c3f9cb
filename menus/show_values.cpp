/*
 * Writes one number, chosen by shown_type, into a text. The lifecycle hooks all end in show, which
 * rereads the saved counts first, so a display does not depend on its cached fields being current.
 * Star totals are summed from saved strings.
 */
#include "menus/show_values.h"

#include <array>
#include <optional>
#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(show_values) {
    t.field("type", &show_values::shown_type)
        .field(ENGINE_NAMED(coins_count))
        .field(ENGINE_NAMED(medic))
        .field(ENGINE_NAMED(airstrike))
        .field(ENGINE_NAMED(text))
        .field(ENGINE_NAMED(total_str))
        .operation(ENGINE_NAMED(show))
        .operation(ENGINE_NAMED(cal_stars));
}

namespace {

// A star string counts the characters after its first one, up to this position.
constexpr std::size_t last_star_position = 30;

// Gives 7 for '7' and -1 for a character that is no digit; cal_stars adds either to its sum.
int star_value(char character) {
    return character >= '0' && character <= '9' ? character - '0' : -1;
}

}  // namespace

void show_values::created() {
    read_counts();
    show();
}

void show_values::activated() {
    show();
}

void show_values::started() {
    show();
}

void show_values::read_counts() {
    const auto& prefs = world().prefs();
    coins_count = saved::total_coins.get(prefs);
    medic = saved::medic_pack_count.get(prefs);
    airstrike = saved::air_strike_count.get(prefs);
}

void show_values::show() {
    read_counts();
    // Stays empty for an unknown type or when the stars give no total, and the text then keeps
    // what it showed before.
    std::optional<int> shown;
    switch (shown_type) {
        case value_type::coins:
            shown = coins_count;
            break;
        case value_type::stars:
            if (cal_stars()) shown = total_str;
            break;
        case value_type::medic:
            shown = medic;
            break;
        case value_type::airstrike:
            shown = airstrike;
            break;
        default:
            world().log().debug("select your type");
            break;
    }
    if (shown && text) text->text = std::to_string(*shown);
}

bool show_values::cal_stars() {
    int total = 0;
    for (int number = 1; number <= saved::star_values; ++number) {
        const std::string stars = saved::stars_value(number).get(world().prefs());
        // Position 30 is read below, so a string needs at least 31 characters. A shorter one ends
        // the sum and leaves total_str at its earlier value.
        if (stars.size() <= last_star_position) return false;
        for (std::size_t position = 1; position <= last_star_position; ++position) {
            total += star_value(stars[position]);
        }
    }
    total_str = total;
    return true;
}

void show_values::refresh_all(engine::World& world) {
    refresh_counter_displays(world);
}
