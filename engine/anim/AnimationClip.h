#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"

namespace engine {

class SceneObject;

// What a track of a clip drives on its object: a part of the local position (interface
// objects: canvas pixels), of the local rotation (degrees about the object's own axes), of the
// local scale, the whole scale at once, or the opacity of the object's first graphic.
enum class AnimatedProperty {
    position_x,
    position_y,
    position_z,
    rotation_x,
    rotation_y,
    rotation_z,
    scale_x,
    scale_y,
    scale_z,
    scale,
    alpha,
};

// "position_x", "scale", "alpha"...
std::string_view property_name(AnimatedProperty property);
std::optional<AnimatedProperty> property_named(std::string_view name);

bool is_rotation(AnimatedProperty property);

// The property's value on an object now, and setting it; an object without a graphic has no
// opacity to read (1) or write. A rotation reads as the angles of the object's local rotation,
// which is turned only as a whole: a player gathers the three angles of an object before it
// writes them with set_rotation_angles().
float read_property(const SceneObject& object, AnimatedProperty property);
void write_property(SceneObject& object, AnimatedProperty property, float value);
glm::vec3 rotation_angles(const SceneObject& object);
void set_rotation_angles(SceneObject& object, const glm::vec3& degrees);

// One curve of a clip, driving one property of the animated object or of a descendant found by
// a "/"-separated path of names ("" is the animated object itself).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::position_x;
    AnimationCurve curve;
};

// A named message sent to the animated object when playback passes the event's time.
struct AnimationEvent {
    float time = 0.0f;
    std::string message;
};

class SceneObject;
struct BindingView;

// A named piece of motion with a length: tracks sampled at a time, and events. A clip that does
// not loop holds its last pose once its length has passed.
class AnimationClip : public Asset {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    float length() const { return length_; }
    bool loops() const { return loop_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

    AnimationClip& add_track(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& add_event(float time, std::string message);

private:
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

// The clip's events as the bindings by name they are: messages to the animated object.
std::vector<BindingView> event_bindings(const AnimationClip& clip, SceneObject& animated);

}  // namespace engine
