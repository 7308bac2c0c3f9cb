#include "app/ScreenHands.h"

#include "engine/input/Input.h"
#include "engine/ui/RectArea.h"

namespace app {

bool ScreenHands::is_active(std::string_view name) const {
    return world_.find_object(name, engine::Search::active_only) != nullptr;
}

bool ScreenHands::ready() const {
    return !last_tap_frame_ ||
           world_.clock().frame_count() - *last_tap_frame_ >= frames_between_taps;
}

bool ScreenHands::tap_when_active(std::string_view name) {
    engine::SceneObject* object = world_.find_object(name, engine::Search::active_only);
    if (!object) return false;
    if (!ready()) return true;
    if (auto* area = object->get<engine::RectArea>()) {
        world_.input().queue_tap(area->screen_rect().center());
        last_tap_frame_ = world_.clock().frame_count();
    }
    return true;
}

}  // namespace app
