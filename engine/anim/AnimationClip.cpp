/*
 * Holds the data of a clip, its tracks and time-ordered events, and the functions that read and
 * write an animated property on an object. Position, rotation and scale go through the object's
 * transform, opacity through its graphic. Several helpers work by arithmetic on AnimatedProperty,
 * so the order of that enum is part of how they work.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

// Serves the lookups in both directions. A new property needs a row here and a larger array size,
// or it has no name and cannot be found by one.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 11> property_names{{
    {AnimatedProperty::position_x, "position_x"},
    {AnimatedProperty::position_y, "position_y"},
    {AnimatedProperty::position_z, "position_z"},
    {AnimatedProperty::rotation_x, "rotation_x"},
    {AnimatedProperty::rotation_y, "rotation_y"},
    {AnimatedProperty::rotation_z, "rotation_z"},
    {AnimatedProperty::scale_x, "scale_x"},
    {AnimatedProperty::scale_y, "scale_y"},
    {AnimatedProperty::scale_z, "scale_z"},
    {AnimatedProperty::scale, "scale"},
    {AnimatedProperty::alpha, "alpha"},
}};

// Which of x, y, z a property of a vector names.
int axis_of(AnimatedProperty property, AnimatedProperty x) {
    // Relies on x, y and z standing next to each other in the enum: rotation_z is two places after
    // rotation_x, which gives index 2.
    return static_cast<int>(property) - static_cast<int>(x);
}

bool is_position(AnimatedProperty p) {
    // A range test, so no other property may be placed between the x and z entries.
    return p >= AnimatedProperty::position_x && p <= AnimatedProperty::position_z;
}

bool is_scale_part(AnimatedProperty p) {
    return p >= AnimatedProperty::scale_x && p <= AnimatedProperty::scale_z;
}

Graphic* graphic_of(const SceneObject& object) {
    return object.get<Graphic>();
}

}  // namespace

bool is_rotation(AnimatedProperty p) {
    return p >= AnimatedProperty::rotation_x && p <= AnimatedProperty::rotation_z;
}

std::string_view property_name(AnimatedProperty property) {
    for (const auto& [value, name] : property_names) {
        if (value == property) return name;
    }
    // Reached only by a value without a row in the table.
    return "";
}

std::optional<AnimatedProperty> property_named(std::string_view name) {
    for (const auto& [value, known] : property_names) {
        if (known == name) return value;
    }
    return std::nullopt;
}

float read_property(const SceneObject& object, AnimatedProperty property) {
    const Transform& transform = object.transform();
    if (is_position(property)) {
        return transform.local_position()[axis_of(property, AnimatedProperty::position_x)];
    }
    if (is_rotation(property)) {
        return rotation_angles(object)[axis_of(property, AnimatedProperty::rotation_x)];
    }
    if (is_scale_part(property)) {
        return transform.local_scale()[axis_of(property, AnimatedProperty::scale_x)];
    }
    // The whole scale reads as its x part, so an object scaled (2, 3, 4) answers 2.
    if (property == AnimatedProperty::scale) return transform.local_scale().x;
    // Opacity is the one property left at this point; a new enum value without a branch above
    // would be read as opacity too.
    const Graphic* graphic = graphic_of(object);
    return graphic ? graphic->color.a : 1.0f;
}

void write_property(SceneObject& object, AnimatedProperty property, float value) {
    Transform& transform = object.transform();
    if (is_position(property)) {
        // The vector is read, changed in one part and written back whole, so the other two axes
        // keep their values.
        glm::vec3 position = transform.local_position();
        position[axis_of(property, AnimatedProperty::position_x)] = value;
        transform.set_local_position(position);
    } else if (is_rotation(property)) {
        // The angles are worked out again from the quaternion, and they are not unique: a turn of
        // (0, 120, 0) can read back as (180, 60, 180). Writing one angle after another can
        // therefore mix two descriptions of the same turn.
        glm::vec3 angles = rotation_angles(object);
        angles[axis_of(property, AnimatedProperty::rotation_x)] = value;
        set_rotation_angles(object, angles);
    } else if (is_scale_part(property)) {
        glm::vec3 scale = transform.local_scale();
        scale[axis_of(property, AnimatedProperty::scale_x)] = value;
        transform.set_local_scale(scale);
    } else if (property == AnimatedProperty::scale) {
        // Overwrites all three parts, so any difference between the axes is lost.
        transform.set_local_scale(glm::vec3(value));
    } else if (Graphic* graphic = graphic_of(object)) {
        graphic->color.a = value;
    }
}

glm::vec3 rotation_angles(const SceneObject& object) {
    // The middle angle comes from an arcsine and stays within -90 to 90 degrees; the others make
    // up for larger turns.
    return glm::degrees(glm::eulerAngles(object.transform().local_rotation()));
}

void set_rotation_angles(SceneObject& object, const glm::vec3& degrees) {
    object.transform().set_local_rotation(glm::quat(glm::radians(degrees)));
}

// A length of -2 becomes 0, and so does one that is infinite or not a number. The finite test is
// needed because std::max would pass a NaN first argument through.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : Asset(std::move(name)),
      length_(std::isfinite(length) ? std::max(length, 0.0f) : 0.0f),
      loop_(loop) {}

AnimationClip& AnimationClip::add_track(std::string path, AnimatedProperty property,
                                        AnimationCurve curve) {
    // Tracks keep the order in which they were added, and the returned clip lets calls be chained.
    tracks_.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::add_event(float time, std::string message) {
    const AnimationEvent event{time, std::move(message)};
    auto place =
        std::upper_bound(events_.begin(), events_.end(), event.time,
                         [](float t, const AnimationEvent& other) { return t < other.time; });
    events_.insert(place, event);
    return *this;
}

std::vector<BindingView> event_bindings(const AnimationClip& clip, SceneObject& animated) {
    std::vector<BindingView> views;
    for (const AnimationEvent& event : clip.events()) {
        // Each view points at the animated object itself, so the views must not outlive it.
        views.push_back({&animated, event.message, {}, false});
    }
    return views;
}

}  // namespace engine
