#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"

// The rating and sharing pieces the menu and the mission end have in common.
namespace rate_and_share {

// A rate button whose icon turns into the more-games picture once the player declined to rate;
// it opens the rating page or, after a no, the maker's other games.
engine::SceneObject& rate_button(engine::SceneObject& parent, std::string name, glm::vec2 at,
                                 glm::vec2 size);
// The scene's share component, which the share buttons reach by name.
void add_share(engine::Scene& scene);

}  // namespace rate_and_share
