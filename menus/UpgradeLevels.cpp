/*
 * Converts upgrade levels to bar fills, so level 3 gives 0.6, and to prices.
 */
#include "menus/UpgradeLevels.h"

#include "engine/core/World.h"

namespace upgrade_levels {

void fill(const engine::Ref<engine::Image>& bar, int level) {
    if (bar) bar->fill_amount = static_cast<float>(level) * fill_per_level;
}

std::optional<int> price_of(const std::vector<int>& prices, int level) {
    // A level past the table's end, such as 6 in a table of six, has no price.
    if (level < 0 || level >= static_cast<int>(prices.size())) return std::nullopt;
    return prices[static_cast<std::size_t>(level)];
}

}  // namespace upgrade_levels
