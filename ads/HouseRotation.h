#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widgets.h"

namespace engine {
class World;
}

// What the house banner and the house icon ad share: each shows one of sixteen games (slots 1 to
// 16 of its lists) and draws another every 3 seconds of game time.
namespace house_rotation {

constexpr float seconds_per_game = 3.0f;
constexpr int games = 16;

// The slot of the next game, 1 to 16, drawn uniformly.
int draw_game(engine::World& world);

// Shows a game's icon and name in the widgets the scene set.
void show_game(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& name,
               const engine::SpriteRef& picture, const std::string& game_name);

// Opens the store page of the game in `slot`, when the scene gave it one.
void open_game(engine::World& world, const std::vector<std::string>& links, int slot);

// Runs `step` now and every 3 seconds of game time after it (a paused clock holds it), until a
// step answers false. Started as a sequence of the view, it also ends with the view's object.
engine::Sequence every_game_period(std::function<bool()> step);

}  // namespace house_rotation
