#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/TextFit.h"

namespace engine {
class World;
}

// The window sizes the screens are checked at: the canvas keeps its proportions and is scaled
// into each, so labels are measured at the pixel size each draws them at.
inline const std::vector<glm::ivec2> checked_window_sizes{{1280, 720}, {1024, 768}, {2560, 1080}};

// What is wrong with the interface the world shows now in a window of that size, a line per
// problem naming the widgets: two pressable widgets that overlap, a label that does not fit its
// box even at its smallest size, two labels drawn over each other, a pressable widget outside
// the canvas or in the house banner's strip at the foot. Widgets under a panel, which no touch
// reaches, are passed over.
std::vector<std::string> layout_problems(engine::World& world, glm::ivec2 window,
                                         const engine::FontMeasure& measure);

// Builds every scene of the game in every language and checks it as it opens and with each of
// its hidden panels opened in turn, at every checked size; each line names the scene, the
// panel, the language and the size.
std::vector<std::string> check_game_layout(const engine::FontMeasure& measure);
