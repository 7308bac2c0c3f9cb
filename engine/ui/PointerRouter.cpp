/*
 * Routes each frame's pointer events to the widgets on the canvases. A down finds the widget under
 * the point and remembers it by pointer id, moves drag a remembered slider, and an up uses a
 * button or toggle if it lands on the widget the down did. Both ends share one hit test: canvases
 * from the top, their graphics from the last drawn, then up the parents to a Selectable. Events
 * are followed only once `start_pointer_routing` has run; the queries and `press` work without it.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

// The widget each pointer went down on, kept from its down to its up.
struct PressedWidgets {
    std::map<int, Ref<Selectable>> by_pointer;
};

// The search starts at the object itself, so an object carrying a Canvas belongs to that one and
// not to the canvas above it.
Canvas* nearest_canvas(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (auto* canvas = above->get<Canvas>()) return canvas;
    }
    return nullptr;
}

// In the order touches reach them: the highest sort order first, and among equals the one
// later in tree order, as it draws last.
std::vector<Canvas*> canvases_top_first(const World& world) {
    std::vector<Canvas*> canvases = world.find_components<Canvas>();
    // The stable sort keeps this reversed order among equals: A and B with sort order 0 and C with
    // 5, found in that order, come out as C, B, A.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sort_order > b->sort_order;
    });
    return canvases;
}

bool catches(const Graphic& graphic, glm::vec2 point) {
    if (!graphic.touch_target) return false;
    const auto* area = graphic.sibling<RectArea>();
    return area && area->screen_rect().contains(point);
}

SceneObject* topmost_in(Canvas& canvas, glm::vec2 point) {
    const std::vector<Graphic*> graphics = canvas.object().get_in_tree<Graphic>();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        // A nested canvas is ordered on its own.
        if (nearest_canvas((*graphic)->object()) != &canvas) continue;
        if (catches(**graphic, point)) return &(*graphic)->object();
    }
    return nullptr;
}

// The immediate-mode GUI draws above every canvas, so what it covers it keeps for itself.
bool covered_by_gui(const World& world, glm::vec2 point) {
    const auto* gui = world.existing_service<ImmediateGui>();
    return gui && gui->item_at(point);
}

// A touch on a button's caption climbs from the caption to the button. Only the topmost touch
// target is tried: if nothing above it in the tree is a Selectable, the touch ends there, even
// with a button underneath.
Selectable* selectable_under(World& world, glm::vec2 point) {
    if (covered_by_gui(world, point)) return nullptr;
    for (SceneObject* above = touch_target_at(world, point); above; above = above->parent()) {
        if (auto* selectable = above->get<Selectable>()) return selectable;
    }
    return nullptr;
}

bool usable(const Selectable& selectable) {
    return selectable.interactable && selectable.object().active_in_hierarchy();
}

void follow_pointer(Slider& slider, glm::vec2 point) {
    const auto* area = slider.sibling<RectArea>();
    if (!area || !usable(slider)) return;
    const ScreenRect rect = area->screen_rect();
    // A slider without width has no position to read, and the division below would be by zero.
    if (rect.width <= 0) return;
    // With the area at x 100, 200 wide, and values from 0 to 10, a pointer at x 150 gives 0.25 and
    // so 2.5. Past either end the clamp holds the value at that end.
    const float fraction = std::clamp((point.x - rect.x) / rect.width, 0.0f, 1.0f);
    slider.set_value(slider.min_value + fraction * (slider.max_value - slider.min_value));
}

// A slider has nothing to do here, as it already followed the pointer on the down and the moves.
void use(Selectable& selectable) {
    if (auto* button = dynamic_cast<Button*>(&selectable)) {
        button->click();
    } else if (auto* toggle = dynamic_cast<Toggle*>(&selectable)) {
        toggle->flip();
    }
}

void pointer_down(World& world, PressedWidgets& pressed, const PointerEvent& event) {
    Selectable* selectable = selectable_under(world, event.position);
    // Stored even when null, which replaces whatever an earlier down left under this id; the up
    // then finds no widget and stops.
    pressed.by_pointer[event.id] = selectable;
    if (auto* slider = dynamic_cast<Slider*>(selectable)) follow_pointer(*slider, event.position);
}

// No hit test is made here, so a slider keeps following its pointer after the pointer has left it.
void pointer_moved(PressedWidgets& pressed, const PointerEvent& event) {
    auto found = pressed.by_pointer.find(event.id);
    if (found == pressed.by_pointer.end()) return;
    if (auto* slider = dynamic_cast<Slider*>(found->second.get())) {
        follow_pointer(*slider, event.position);
    }
}

void pointer_up(World& world, PressedWidgets& pressed, const PointerEvent& event) {
    auto found = pressed.by_pointer.find(event.id);
    if (found == pressed.by_pointer.end()) return;
    Selectable* went_down_on = found->second.get();
    // Forgotten before the click runs game code, and also when the release turns out to use
    // nothing. The widget is read first, because the erase invalidates `found`.
    pressed.by_pointer.erase(found);
    if (!went_down_on || !usable(*went_down_on)) return;
    // Sliding off a button before letting go cancels the click; sliding back on before the release
    // restores it.
    if (selectable_under(world, event.position) == went_down_on) use(*went_down_on);
}

// A click runs game code, which may queue more input; work on this frame's events as they stood.
void route_pointer_events(World& world, PressedWidgets& pressed) {
    const std::vector<PointerEvent> events = world.input().pointer_events();
    if (events.empty()) return;
    for (const PointerEvent& event : events) {
        switch (event.phase) {
            case PointerPhase::down:
                pointer_down(world, pressed, event);
                break;
            case PointerPhase::moved:
                pointer_moved(pressed, event);
                break;
            case PointerPhase::up:
                pointer_up(world, pressed, event);
                break;
        }
    }
}

// The world's one pointer router: made on first use, it adds its phase to the world's frames.
class PointerRouting {
public:
    // The phase holds `this` and the world by reference, so this object has to stay in place for
    // as long as the phase can run.
    explicit PointerRouting(World& world) {
        world.frame_phases().add(FramePhase::pointer_routing, "pointer routing",
                                 [&world, this] { route_pointer_events(world, pressed_); });
    }
    void forget(int pointer_id) { pressed_.by_pointer.erase(pointer_id); }

private:
    PressedWidgets pressed_;
};

}  // namespace

// Looks at the canvases alone; `widget_at` also respects what the immediate-mode GUI covers.
SceneObject* touch_target_at(World& world, glm::vec2 point) {
    for (Canvas* canvas : canvases_top_first(world)) {
        if (SceneObject* hit = topmost_in(*canvas, point)) return hit;
    }
    return nullptr;
}

SceneObject* widget_at(World& world, glm::vec2 point) {
    Selectable* selectable = selectable_under(world, point);
    return selectable ? &selectable->object() : nullptr;
}

void start_pointer_routing(World& world) {
    world.service<PointerRouting>();
}

// With its entry gone, the pointer's moves and its up do nothing to widgets until it goes down
// again.
void take_over_pointer(World& world, int pointer_id) {
    if (auto* routing = world.existing_service<PointerRouting>()) routing->forget(pointer_id);
}

// Makes no hit test, so a covered button still clicks; a caller that cares, as ActionButton does,
// checks `widget_at` first. `why` is written only on failure.
bool press(SceneObject& object, std::string* why) {
    const auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!object.active_in_hierarchy()) return fail("not active");
    Button* button = object.get<Button>();
    if (!button) return fail("has no button");
    if (!button->interactable) return fail("not interactable");
    button->click();
    return true;
}

}  // namespace engine
