/*
 * Adds one entry to the draw list for each box of each BoxLook found in the world, reusing the
 * palette's box and placing it by the object's own transform.
 */
#include "app/desktop/BoxShapes.h"

#include "engine/looks/BoxLook.h"

namespace desktop {

void draw_box_looks(const engine::World& world, const Palette& palette, DrawList& list) {
    for (const engine::BoxLook* shape : world.find_components<engine::BoxLook>()) {
        const glm::mat4 frame = shape->object().transform().to_world();
        for (const engine::BoxLook::Box& box : shape->boxes) {
            add(list, *palette.box, box_at(frame, box.centre, box.size), palette.plain(box.colour));
        }
    }
}

}  // namespace desktop
