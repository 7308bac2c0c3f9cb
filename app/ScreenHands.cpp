/*
 * Finds widgets among the active objects and queues a tap at the middle of the one asked for. Both
 * tap_when_active forms go through tap, which spaces the taps with ready.
 */
#include "app/ScreenHands.h"

#include "engine/input/Input.h"
#include "engine/ui/RectArea.h"

namespace app {

bool ScreenHands::is_active(std::string_view name) const {
    return world_.find_object(name, engine::Search::active_only) != nullptr;
}

bool ScreenHands::ready() const {
    // The first tap needs no wait; after one on frame 100 the next may come on frame 120.
    return !last_tap_frame_ ||
           world_.clock().frame_count() - *last_tap_frame_ >= frames_between_taps;
}

bool ScreenHands::tap_when_active(std::string_view name) {
    return tap(world_.find_object(name, engine::Search::active_only));
}

bool ScreenHands::tap_when_active(std::string_view owner, std::string_view path) {
    engine::SceneObject* holder = world_.find_object(owner, engine::Search::active_only);
    engine::SceneObject* object = holder ? holder->find_child(path) : nullptr;
    return tap(object && object->active_in_hierarchy() ? object : nullptr);
}

bool ScreenHands::tap(engine::SceneObject* object) {
    if (!object) return false;
    // Still true, since the widget shows; the caller can ask again on a later frame.
    if (!ready()) return true;
    if (auto* area = object->get<engine::RectArea>()) {
        world_.input().queue_tap(area->screen_rect().center());
        last_tap_frame_ = world_.clock().frame_count();
    }
    return true;
}

}  // namespace app
