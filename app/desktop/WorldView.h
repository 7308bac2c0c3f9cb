#pragma once

#include <optional>
#include <vector>

#include "app/desktop/Effects.h"
#include "app/desktop/EnemyFigures.h"
#include "app/desktop/Looks.h"
#include "app/desktop/ShopStage.h"
#include "app/desktop/WeaponInView.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "scenes/mission/MissionMapData.h"

namespace desktop {

// The 3D picture behind the interface. In a mission: the map, the enemies, the air strike and
// the marks of the fight, seen through the player's camera with its field of view, and the
// weapon in hand over it all. In the weapon shop: its stage with the weapon on show. In the other
// menus: the village from a slow flight around it.
class WorldView {
public:
    WorldView(engine::render::TextureStore& textures, std::string& why);
    bool ok() const { return renderer_.ok(); }

    // Notes what happened this frame (shots, bombs); call once after every frame.
    void update(const engine::World& world);
    // Draws into the current viewport, of the reference canvas's proportions.
    void draw(const engine::World& world);

    const Effects& effects() const { return effects_; }
    // Whether the player is looking through the sights of a weapon.
    bool zoomed(const engine::World& world) const;

private:
    void draw_mission(const engine::World& world, const engine::SceneObject& eye);
    void draw_backdrop(const engine::World& world);

    engine::render::SceneRenderer renderer_;
    Looks looks_;
    EnemyFigures enemies_;
    WeaponInView weapon_;
    Effects effects_;
    ShopStage shop_;
    engine::render::Lighting light_;
    std::optional<std::vector<MapBox>> backdrop_;
    DrawList list_;
};

}  // namespace desktop
