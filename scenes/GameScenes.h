#pragma once

namespace engine {
class BuildList;
}

// The game's scenes in build order: the preloading scene first, then the menu and the mission.
void add_game_scenes(engine::BuildList& build_list);
