#pragma once

#include <vector>

#include "app/desktop/Palette.h"
#include "engine/core/World.h"
#include "engine/looks/ModelLook.h"
#include "engine/render/SceneRenderer.h"

namespace desktop {

// The weapon shop's stage behind its panel: a dark studio whose floor fades into the backdrop,
// a pool of light, and in front of it the weapon on show, seen through the scene's main camera.
class ShopStage {
public:
    // The models on stage in the scene, brought up to date; none when the shop is closed.
    static std::vector<const engine::ModelLook*> models_on_show(const engine::World& world);

    void draw(const engine::World& world, const std::vector<const engine::ModelLook*>& models,
              engine::render::SceneRenderer& renderer, const Palette& palette,
              DrawList& list) const;
};

}  // namespace desktop
