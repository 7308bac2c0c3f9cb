#pragma once

#include "app/desktop/MapPicture.h"
#include "app/desktop/Palette.h"
#include "app/desktop/ShopStage.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"

namespace desktop {

// The 3D picture behind the interface, from the looks the scene declares. Through a first-person
// eye: the map, the figures, the marks of the fight and the jet, seen with the eye camera's field
// of view, and the weapon in hand over it all. Models on stage: the studio with them in it. Else
// the scene's backdrop from a slow flight around it.
class WorldView {
public:
    WorldView(engine::render::TextureStore& textures, std::string& why);
    bool ok() const { return renderer_.ok(); }

    // Draws into the current viewport, of the reference canvas's proportions.
    void draw(const engine::World& world);
    // What it drew since the last call.
    engine::render::DrawTally take_tally() { return renderer_.take_tally(); }

private:
    void draw_through_eye(const engine::World& world, const engine::SceneObject& eye);
    void draw_weapon_in_hand(const engine::World& world, const engine::render::ViewPoint& view);
    void draw_backdrop(const engine::World& world);

    engine::render::SceneRenderer renderer_;
    Palette palette_;
    ShopStage shop_;
    MapPicture map_;
    engine::render::Lighting light_;
    DrawList list_;
};

}  // namespace desktop
