#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

ENGINE_DESCRIBE(Canvas) {
    t.field("render_mode", &Canvas::render_mode).field("sort_order", &Canvas::sort_order);
}

void Canvas::activated() {
    start_pointer_routing(world());
}

ENGINE_DESCRIBE(Text) {
    t.field("text", &Text::text).field("font_size", &Text::font_size).field("color", &Text::color);
}

ENGINE_DESCRIBE(Image) {
    t.field("sprite", &Image::sprite)
        .field("fill_amount", &Image::fill_amount)
        .field("color", &Image::color);
}

ENGINE_DESCRIBE(RawImage) {
    t.field("texture", &RawImage::texture).field("color", &RawImage::color);
}

ENGINE_DESCRIBE(Button) {
    t.field("interactable", &Button::interactable).operation("click", &Button::click);
}

ENGINE_DESCRIBE(Toggle) {
    t.field("interactable", &Toggle::interactable)
        .field("is_on", &Toggle::is_on)
        .operation("set_is_on", &Toggle::set_is_on);
}

ENGINE_DESCRIBE(Slider) {
    t.field("interactable", &Slider::interactable)
        .field("min_value", &Slider::min_value)
        .field("max_value", &Slider::max_value)
        .field("whole_numbers", &Slider::whole_numbers)
        .operation("value", &Slider::value)
        .operation("set_value", &Slider::set_value);
}

void Button::click() {
    on_click.notify(world().log(), object().name());
}

void Toggle::set_is_on(bool on) {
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
    if (fitted == value_) return;
    value_ = fitted;
    on_value_changed.notify(world().log(), object().name(), value_);
}

void Slider::set_value_quietly(float value) {
    value_ = fit(value);
}

}  // namespace engine
