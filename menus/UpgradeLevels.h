#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

namespace engine {
class World;
}

// The upgrade level of a weapon statistic as the save holds it, shared by the upgrade rows and
// the read-only level displays.
namespace upgrade_levels {

// A full bar is level 5.
inline constexpr float fill_per_level = 0.2f;

void fill(const engine::Ref<engine::Image>& bar, int level);
// Element L of a row's price table, when the table has one.
std::optional<int> price_of(const std::vector<int>& prices, int level);

}  // namespace upgrade_levels
