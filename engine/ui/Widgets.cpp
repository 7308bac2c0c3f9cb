/*
 * Registers the widgets' fields, operations and listener bindings for reflection, and carries out
 * the changes that listeners hear about. Toggle and Slider store the new value before notifying,
 * so a listener that reads the widget sees the new state. Both slider setters pass their input
 * through fit, which clamps first and rounds second.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

ENGINE_DESCRIBE(Canvas) {
    t.field(ENGINE_NAMED(render_mode)).field(ENGINE_NAMED(sort_order));
}

ENGINE_DESCRIBE(Graphic) {
    t.field(ENGINE_NAMED(color));
}

void Canvas::activated() {
    start_pointer_routing(world());
}

ENGINE_DESCRIBE(Text) {
    t.based_on<Graphic>().field(ENGINE_NAMED(text)).field(ENGINE_NAMED(font_size));
}

ENGINE_DESCRIBE(Image) {
    t.based_on<Graphic>().field(ENGINE_NAMED(sprite)).field(ENGINE_NAMED(fill_amount));
}

ENGINE_DESCRIBE(RawImage) {
    t.based_on<Graphic>().field(ENGINE_NAMED(texture));
}

ENGINE_DESCRIBE(Selectable) {
    t.field(ENGINE_NAMED(interactable));
}

ENGINE_DESCRIBE(Button) {
    t.based_on<Selectable>().operation(ENGINE_NAMED(click)).bindings(ENGINE_NAMED(on_click));
}

ENGINE_DESCRIBE(Toggle) {
    t.based_on<Selectable>()
        .field(ENGINE_NAMED(is_on))
        .operation(ENGINE_NAMED(set_is_on))
        .bindings(ENGINE_NAMED(on_value_changed));
}

ENGINE_DESCRIBE(Slider) {
    t.based_on<Selectable>()
        .field(ENGINE_NAMED(min_value))
        .field(ENGINE_NAMED(max_value))
        .field(ENGINE_NAMED(whole_numbers))
        .operation(ENGINE_NAMED(value))
        .operation(ENGINE_NAMED(set_value))
        .bindings(ENGINE_NAMED(on_value_changed));
}

void Button::click() {
    on_click.notify(world().log(), object().name());
}

void Toggle::set_is_on(bool on) {
    // This also ends the recursion when a listener sets the same state again.
    if (on == is_on) return;
    is_on = on;
    on_value_changed.notify(world().log(), object().name(), on);
}

float Slider::fit(float value) const {
    // A range typed the wrong way round in a scene still clamps (std::clamp would not).
    const float low = std::min(min_value, max_value);
    const float high = std::max(min_value, max_value);
    const float fitted = std::clamp(value, low, high);
    return whole_numbers ? std::round(fitted) : fitted;
}

void Slider::set_value(float value) {
    const float fitted = fit(value);
    // The fitted value is compared, not the request: a slider at 1 in the range 0 to 1 stays
    // silent when asked for 5.
    if (fitted == value_) return;
    value_ = fitted;
    on_value_changed.notify(world().log(), object().name(), value_);
}

// Clamps and rounds as set_value does, but tells no listener.
void Slider::set_value_quietly(float value) {
    value_ = fit(value);
}

}  // namespace engine
