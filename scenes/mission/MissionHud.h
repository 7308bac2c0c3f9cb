#pragma once

#include "engine/core/Scene.h"

class InGameGUI;
class game_starter;

// The mission's interface: the start panel, the in-play layers and touch controls, the tutorial
// overlay, the pause panel, the end panels with their prompts and the gift panels. Every widget
// a component refers to is wired into that component here.
struct MissionHudTargets {
    engine::SceneObject& gui_object;      // carries InGameGUI and GameManager
    engine::SceneObject& starter_object;  // carries game_starter
    engine::SceneObject& player;          // the player's root
    InGameGUI& gui;
    game_starter& starter;
};

void build_mission_hud(engine::Scene& scene, const MissionHudTargets& targets,
                       const std::vector<int>& gift_weapon_by_level);
