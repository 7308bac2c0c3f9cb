/*
 * Turns boxes, taken either from the world's colliders or from a backdrop, into textured draw
 * items. Both public methods refill pieces_ and hand over to add, which rebuilds the cached
 * drawing only when the pieces differ from those last drawn. The result is appended to the
 * caller's list, which is never cleared here.
 */
#include "app/desktop/MapPicture.h"

#include "engine/physics/Collider.h"

namespace desktop {

namespace {

void draw_building(const glm::mat4& frame, glm::vec3 size, const Palette& palette, DrawList& list) {
    auto walls = palette.surface("plaster", {0.25f, 1.0f / 3.5f});
    // Only the roof's picture is taken; its repeat is dropped, and the top shares the walls'
    // texture scale.
    walls.top_texture = palette.surface("roof", {0.25f, 0.25f}).side_texture;
    add(list, *palette.box, box_at(frame, {0, 0, 0}, size), walls);
    // A parapet round the flat roof, and a door, so a house reads as a house.
    const auto ledge = palette.surface("stone", {1.0f, 1.0f}, glm::vec3(0.8f, 0.75f, 0.7f));
    // The parapet stands on the roof and juts out 0.15 on each side. For a house 7 high it spans
    // 3.5 to 3.8 above the centre.
    add(list, *palette.box,
        box_at(frame, {0, size.y / 2 + 0.15f, 0}, {size.x + 0.3f, 0.3f, size.z + 0.3f}), ledge);
    // The door's foot is level with the base of the wall on the +Z side. Its front stands 0.05
    // proud of the wall, so the two faces do not flicker against each other.
    add(list, *palette.box,
        box_at(frame, {0, -size.y / 2 + 1.1f, size.z / 2 + 0.02f}, {1.3f, 2.2f, 0.06f}),
        palette.surface("crate", {1.0f, 1.0f}, glm::vec3(0.55f, 0.45f, 0.4f), false));
}

// One box of the map: `frame` places its centre.
void draw_box(const std::string& kind, const glm::mat4& frame, glm::vec3 size,
              const Palette& palette, DrawList& list) {
    if (kind == "ground") {
        auto ground = palette.surface("dirt", {1.0f / 6, 1.0f / 6});
        ground.top_texture = palette.surface("grass", {1.0f / 6, 1.0f / 6}).side_texture;
        add(list, *palette.box, box_at(frame, {0, 0, 0}, size), ground);
    } else if (kind == "building") {
        draw_building(frame, size, palette, list);
    } else if (kind == "wall") {
        add(list, *palette.box, box_at(frame, {0, 0, 0}, size),
            palette.surface("stone", {0.5f, 0.5f}));
    } else if (kind == "crate") {
        add(list, *palette.box, box_at(frame, {0, 0, 0}, size),
            palette.surface("crate", {1.0f, 1.0f}, glm::vec3(1.0f), false));
    } else {
        // Any other tag, or none, still gets a plain box, so no collider goes undrawn.
        add(list, *palette.box, box_at(frame, {0, 0, 0}, size),
            palette.surface("concrete", {0.5f, 0.5f}));
    }
}

}  // namespace

void MapPicture::add_map(const engine::World& world, const Palette& palette, DrawList& list) {
    pieces_.clear();
    for (const engine::BoxCollider* box : world.find_components<engine::BoxCollider>()) {
        const engine::SceneObject& object = box->object();
        // The centre offset is applied inside the object's own space, so it turns with the object.
        pieces_.push_back({object.tag(),
                           glm::translate(object.transform().to_world(), box->centre.value()),
                           box->size});
    }
    add(palette, list);
}

void MapPicture::add_scenery(const std::vector<engine::SceneryBox>& boxes, const Palette& palette,
                             DrawList& list) {
    pieces_.clear();
    for (const engine::SceneryBox& box : boxes) {
        pieces_.push_back({box.kind, glm::translate(glm::mat4(1.0f), box.position), box.size});
    }
    add(palette, list);
}

void MapPicture::add(const Palette& palette, DrawList& list) {
    // The comparison is exact and includes order. The palette is not part of it, and drawn_ points
    // at that palette's meshes, so pass the same palette each time and keep it alive.
    if (pieces_ != drawn_pieces_) {
        drawn_.clear();
        for (const Piece& piece : pieces_) {
            draw_box(piece.kind, piece.frame, piece.size, palette, drawn_);
        }
        drawn_pieces_ = pieces_;
    }
    list.insert(list.end(), drawn_.begin(), drawn_.end());
}

}  // namespace desktop
