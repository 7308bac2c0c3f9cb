#include "menus/clip_size_controller.h"

#include "engine/core/World.h"
#include "menus/UpgradeLevels.h"

ENGINE_DESCRIBE(clip_size_controller) {
    t.field("weapon_number", &clip_size_controller::weapon_number)
        .field("initial_value", &clip_size_controller::initial_value)
        .field("final_value", &clip_size_controller::final_value)
        .field("upgrade_price_text", &clip_size_controller::upgrade_price_text)
        .field("upgrade_btn", &clip_size_controller::upgrade_btn)
        .field("blips", &clip_size_controller::blips)
        .field("upgrade_prices", &clip_size_controller::upgrade_prices)
        .field("weapon_name", &clip_size_controller::weapon_name);
}

saved::Composed<int> clip_size_controller::saved_level() const {
    return saved::weapon_upgrade(weapon_number, saved::statistic::clipsize);
}

void clip_size_controller::created() {
    weapon_name = std::to_string(weapon_number);
    saved_level().write_when_absent(world().prefs(), initial_value);
}

void clip_size_controller::activated() {
    const int level = saved_level().get(world().prefs());
    for (std::size_t blip = 1; blip < blips.size(); ++blip) {
        if (blips[blip]) blips[blip]->set_active(static_cast<int>(blip) <= level);
    }
    const bool finished = level >= final_value;
    if (upgrade_btn) upgrade_btn->set_active(!finished);
    if (!upgrade_price_text) return;
    const std::optional<int> price = upgrade_levels::price_of(upgrade_prices, level + 1);
    upgrade_price_text->text = !finished && price ? std::to_string(*price) : "";
}
