#pragma once

#include <vector>

#include "app/desktop/Looks.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"

namespace kit {
class WeaponModel;
}

namespace desktop {

// The weapon shop's stage behind its panel: a dark studio whose floor fades into the backdrop,
// a pool of light, and in front of it the weapon on show, seen through the scene's main camera.
class ShopStage {
public:
    // The weapons on show in the scene; none when the shop is closed.
    static std::vector<const kit::WeaponModel*> models_on_show(const engine::World& world);

    void draw(const engine::World& world, const std::vector<const kit::WeaponModel*>& models,
              engine::render::SceneRenderer& renderer, const Looks& looks, DrawList& list) const;
};

}  // namespace desktop
