#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Graphics.h"

namespace engine {

// A colour crosses the reflection boundary as the list [r, g, b, a].
template <>
struct ValueTraits<Color> {
    static constexpr const char* name = "color";
    static Value to_value(const Color& color) {
        return Value(Value::List{color.r, color.g, color.b, color.a});
    }
    static bool from_value(const Value& value, Color& out) {
        float channels[4];
        if (!read_floats(value, channels, 4)) return false;
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
};

}  // namespace engine
