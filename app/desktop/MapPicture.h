#pragma once

#include <string>
#include <vector>

#include "app/desktop/Palette.h"
#include "engine/core/World.h"
#include "engine/looks/BackdropLook.h"

namespace desktop {

// The map's solid boxes as the ground, houses, walls and crates they stand for (their tags say
// which), each with its own surface. The boxes stand still, so their drawing is made again only
// when one of them changes.
class MapPicture {
public:
    // The mission's boxes, from its colliders.
    void add_map(const engine::World& world, const Palette& palette, DrawList& list);
    // A backdrop's boxes, for a scene that has not built the map (the menus).
    void add_scenery(const std::vector<engine::SceneryBox>& boxes, const Palette& palette,
                     DrawList& list);

private:
    struct Piece {
        std::string kind;
        glm::mat4 frame;
        glm::vec3 size;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    void add(const Palette& palette, DrawList& list);

    std::vector<Piece> pieces_;
    std::vector<Piece> drawn_pieces_;
    DrawList drawn_;
};

}  // namespace desktop
