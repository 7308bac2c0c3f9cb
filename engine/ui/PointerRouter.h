#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;
class World;

// From now on, every frame's pointer routing phase hands that frame's pointer and touch events to
// the topmost interface widget under them: a button clicks and a toggle flips when the pointer
// goes up on the widget it went down on; a slider follows the pointer from the moment it goes
// down. Starting it again changes nothing.
void start_pointer_routing(World& world);

// The widget the pointer went down on is left alone: its up clicks nothing. A list that scrolls
// under a finger takes the press over once the finger has moved far enough to be a drag.
void take_over_pointer(World& world, int pointer_id);

// The topmost touch-target graphic under a point on the reference canvas: canvases with a
// higher sort order first, and within a canvas whatever comes later in tree order (it draws
// above). Nullptr when the point is over no interface at all.
SceneObject* touch_target_at(World& world, glm::vec2 point);

// The widget (the object carrying a Button, Toggle or Slider) that a touch at the point would
// use: the first one on or above the topmost touch target. Nullptr when nothing is there, when
// a graphic without a widget above it (a panel) swallows the touch, and where the
// immediate-mode GUI draws (it stands above every canvas).
SceneObject* widget_at(World& world, glm::vec2 point);

// Clicks the Button on the object as a tap would, without looking at what covers it; false
// with the reason ("has no button", "not active", "not interactable") when it cannot.
bool press(SceneObject& object, std::string* why = nullptr);

}  // namespace engine
