/*
 * Declares the one call that fills a scene with the main menu.
 */
#pragma once

#include "engine/core/Scene.h"

void build_main_menu_scene(engine::Scene& scene);
