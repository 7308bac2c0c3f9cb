#pragma once

#include <glm/glm.hpp>

#include "engine/core/Scene.h"

// The house ads as the scenes carry them, each filled with the game's built-in content (the
// sample web space's own catalogue, icons and pictures, read from the data folder) so no slot
// is ever empty before the downloads arrive.
namespace house_ads {

// The full-screen house interstitial with its open, close and privacy buttons and its countdown
// badge, on a canvas of its own above every other.
void interstitial(engine::Scene& scene);
// The rotating house banner inside the banner watchdog's place; wires the watchdog to it.
void banner(engine::SceneObject& place);
// A rotating icon ad with its name on the given panel.
void icon_ad(engine::SceneObject& panel, glm::vec2 offset);
// The top-new-game button on the given panel; hidden until the release date.
void top_new_game_button(engine::SceneObject& panel, glm::vec2 offset);
// Starts again whatever house-ad content has not arrived.
void server_calling(engine::Scene& scene);

}  // namespace house_ads
