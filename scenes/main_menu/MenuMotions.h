#pragma once

#include "engine/core/Scene.h"
#include "scenes/main_menu/WeaponShopPanels.h"

class main_menu_1;

// The main menu's motions: the weapon shop's panels and the store slide in, the reward and
// rate-us pop-ups scale in, the weapon on show in the shop turns slowly and under a drag, and
// the info button slides the privacy button out and back.
void add_menu_motions(engine::Scene& scene, main_menu_1& menu, engine::SceneObject& main_panel,
                      const WeaponShopPanels& shop, int weapons);
