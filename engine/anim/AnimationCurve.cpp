/*
 * Stores keyframes sorted by time, one for each time, and evaluates a smooth value between them.
 * All ways of building a curve go through add_key(), which keeps that order; evaluate() depends on
 * it for its binary search. The value conversions write keys as lists of numbers and reject
 * malformed or non-finite ones.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool earlier(const Keyframe& key, float time) {
    return key.time < time;
}

// The Hermite segment from `a` to `b`, at `time` between their times.
float between(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    // Guards the division below against keys without a distance in time.
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. With
    // flat tangents and values 0 and 10, s = 0.25 gives a weight of 0.15625 for the second key, so
    // 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.out_tangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.in_tangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) add_key(key);
}

AnimationCurve AnimationCurve::linear(float start_time, float start, float end_time, float end) {
    const float span = end_time - start_time;
    // From (0, 0) to (2, 10) the slope is 5. With equal times the slope is 0 and the second key
    // replaces the first, leaving a constant `end`.
    const float slope = span != 0.0f ? (end - start) / span : 0.0f;
    return AnimationCurve({{start_time, start, slope, slope}, {end_time, end, slope, slope}});
}

AnimationCurve AnimationCurve::ease_in_out(float start_time, float start, float end_time,
                                           float end) {
    // Zero slopes at both keys make the curve leave and arrive level.
    return AnimationCurve({{start_time, start, 0, 0}, {end_time, end, 0, 0}});
}

void AnimationCurve::add_key(const Keyframe& key) {
    // Finds the first key that is not earlier; one with exactly the same time is overwritten,
    // otherwise the new key goes in before it.
    auto place = std::lower_bound(keys_.begin(), keys_.end(), key.time, earlier);
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        keys_.insert(place, key);
    }
}

float AnimationCurve::end_time() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written so that a time that is not a number answers the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last keys, so `after` is neither the
    // beginning nor the end and the key before it exists.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    return between(*(after - 1), *after, time);
}

bool is_finite(const Keyframe& key) {
    return std::isfinite(key.time) && std::isfinite(key.value) && std::isfinite(key.in_tangent) &&
           std::isfinite(key.out_tangent);
}

Value ValueTraits<AnimationCurve>::to_value(const AnimationCurve& curve) {
    Value::List keys;
    keys.reserve(curve.keys().size());
    for (const Keyframe& key : curve.keys()) {
        // Writes the four-number form, in the order from_value() reads.
        keys.emplace_back(Value::List{Value(key.time), Value(key.value), Value(key.in_tangent),
                                      Value(key.out_tangent)});
    }
    return Value(std::move(keys));
}

bool ValueTraits<AnimationCurve>::from_value(const Value& value, AnimationCurve& out) {
    const auto* list = value.get_if<Value::List>();
    if (!list) return false;
    // Built apart from `out`, which stays untouched if a later key is refused.
    AnimationCurve curve;
    for (const Value& item : *list) {
        float parts[4] = {0, 0, 0, 0};
        // A key may be just time and value; its tangents then stay 0.
        if (!read_floats(item, parts, 2) && !read_floats(item, parts, 4)) return false;
        const Keyframe key{parts[0], parts[1], parts[2], parts[3]};
        if (!is_finite(key)) return false;
        curve.add_key(key);
    }
    out = std::move(curve);
    return true;
}

}  // namespace engine
