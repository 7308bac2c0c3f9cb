#pragma once

#include <string>

#include "engine/core/SceneObject.h"

struct ShopPrices;

struct WeaponShopPanels {
    engine::SceneObject* selection = nullptr;
    engine::SceneObject* upgrade = nullptr;
};

struct WeaponShopLinks {
    engine::SceneObject& loading_panel;
    engine::SceneObject& not_enough_panel;
    engine::SceneObject& back_panel;
    // The interface sound player, which the scene's own sound bindings call.
    engine::SceneObject& sound_player;
};

// The pop-up of a purchase the balance cannot pay for; its OK gives back the panel the purchase
// was refused on.
engine::SceneObject& not_enough_coins_panel(engine::SceneObject& canvas,
                                            std::string name = "not_enough_panel");

// The weapon pages (a locked face with its price and buy button, an owned face with the
// weapon's levels, its upgrade button and PLAY) and the upgrade pages with a row each for damage,
// clip size and zoom, for weapons 1 to `weapons`.
WeaponShopPanels build_weapon_shop(engine::SceneObject& canvas, const ShopPrices& prices,
                                   const WeaponShopLinks& links, int weapons);
