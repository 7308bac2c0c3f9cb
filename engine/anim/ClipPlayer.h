#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// Plays one clip on an object and its descendants: poses them as the clip's tracks say at the
// playback time and sends the clip's events as playback passes them. A cross-fade is a change
// of motion: it blends from the pose the playing clip has brought the objects to into the new
// clip. With no clip playing (none yet, or the last one over) there is no motion to blend from
// and the new clip starts at once, so a one-off effect shown again plays from its beginning.
// The animation component and the animation controller both play through one of these.
class ClipPlayer {
public:
    // From the clip's beginning; the first advance poses the objects.
    void play(AnimationClipRef clip, SceneObject& root);
    // A fade of 0 seconds or less, or with nothing playing, is a plain play.
    void cross_fade(AnimationClipRef clip, SceneObject& root, float fade_seconds);
    void stop();

    // Moves playback on by the given seconds.
    void advance(float seconds);

    const AnimationClipRef& clip() const { return clip_; }
    float time() const { return time_; }
    // A looping clip plays until it is stopped or replaced; another one until its length passes.
    bool is_playing() const { return playing_; }

private:
    // An object the clip moves, with the angles it is turned by as this frame's tracks say.
    struct Target {
        Ref<SceneObject> object;
        glm::vec3 angles{0.0f};
        bool turns = false;
    };
    struct Binding {
        // Into targets_; none for a track whose object is not there.
        std::size_t target;
        // The value the property held when the fade started.
        float fade_from;
    };

    void start(AnimationClipRef clip, SceneObject& root, float fade_seconds);
    void pose();
    float fade_weight() const;
    void send_events_up_to(float time);

    static constexpr std::size_t no_target = static_cast<std::size_t>(-1);

    AnimationClipRef clip_;
    Ref<SceneObject> root_;
    std::vector<Target> targets_;
    std::vector<Binding> bindings_;
    float time_ = 0.0f;
    float fade_seconds_ = 0.0f;
    float faded_ = 0.0f;
    std::size_t next_event_ = 0;
    bool playing_ = false;
    // Rises with every start, so an event that starts another clip ends the old clip's events.
    std::uint64_t generation_ = 0;
};

}  // namespace engine
