#pragma once

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

class LevelSelectionScroll;

// Reads what moves the paged level list and hands it to the list's LevelSelectionScroll: a
// finger or the mouse dragged sideways across the list, the mouse wheel (towards the player
// for the next page) and the left and right arrow keys. A press that moves farther than
// `drag_threshold` is a drag: the level button it began on is not pressed when it comes up.
class levelSelection_Scroll : public engine::Component {
public:
    ENGINE_DESCRIBED(levelSelection_Scroll)

    engine::Ref<LevelSelectionScroll> scroll;
    float drag_threshold = 12.0f;

    void frame() override;
    void deactivated() override;

private:
    void follow(const engine::PointerEvent& event);
    void begin(const engine::PointerEvent& event);
    void move(glm::vec2 position);
    void read_wheel_and_keys();
    bool over_the_list(glm::vec2 point) const;

    int finger_ = -1;
    bool dragging_ = false;
    glm::vec2 pressed_at_{0.0f};
    glm::vec2 last_{0.0f};
};
