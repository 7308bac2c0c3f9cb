#pragma once

#include "engine/core/SceneObject.h"

struct ShopPrices;

// The item store panel with its three tabs (med kits, air strikes, armour) and their packs. In
// a mission it pauses the game while it is open and its play button goes back to the mission.
engine::SceneObject& build_item_store(engine::SceneObject& canvas, const ShopPrices& prices,
                                      bool in_mission, engine::SceneObject& loading_panel);
