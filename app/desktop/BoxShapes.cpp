#include "app/desktop/BoxShapes.h"

#include "kit/BoxLooks.h"

namespace desktop {

void draw_box_looks(const engine::World& world, const Looks& looks, DrawList& list) {
    for (const kit::BoxLooks* shape : world.find_components<kit::BoxLooks>()) {
        const glm::mat4 frame = shape->object().transform().to_world();
        for (const kit::BoxLooks::Box& box : shape->boxes) {
            add(list, *looks.box, box_at(frame, box.centre, box.size), looks.plain(box.colour));
        }
    }
}

}  // namespace desktop
