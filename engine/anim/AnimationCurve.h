#pragma once

#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

// One point of a curve: the value at a time, and the slopes with which the curve arrives at it
// and leaves it (value per second).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float in_tangent = 0.0f;
    float out_tangent = 0.0f;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A value that changes over time, through keyframes joined by cubic Hermite segments. Before
// the first key it holds the first value and after the last key the last one, so an easing
// curve asked about a time past its end answers its end value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (start_time, start) to (end_time, end).
    static AnimationCurve linear(float start_time, float start, float end_time, float end);
    // Flat at both ends: starts slowly, speeds up, settles slowly.
    static AnimationCurve ease_in_out(float start_time, float start, float end_time, float end);

    // Keeps the keys in time order; a key at the time of another replaces it.
    void add_key(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // The time of the last key (0 without keys).
    float end_time() const;

    // 0 without keys.
    float evaluate(float time) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

// Whether every number of the key is finite, as a curve needs to give finite answers.
bool is_finite(const Keyframe& key);

// A curve crosses the reflection boundary as a list of keys, each [time, value] or
// [time, value, in_tangent, out_tangent].
template <>
struct ValueTraits<AnimationCurve> {
    static constexpr const char* name = "curve";
    static Value to_value(const AnimationCurve& curve);
    static bool from_value(const Value& value, AnimationCurve& out);
};

}  // namespace engine
