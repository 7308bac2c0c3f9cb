#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Reflection.h"

namespace engine {

// Plays its object's clips by name, one at a time: at once, or cross-faded from the clip that is
// playing. It runs on the game's clock, or on the real clock when asked to, so that it also
// moves while the game is paused. Switching its object off stops the clip, so an object shown
// again starts afresh with whatever it is asked to play.
class Animation : public Component {
public:
    ENGINE_DESCRIBED(Animation)

    // The length of a cross-fade when none is asked for.
    static constexpr float default_fade_seconds = 0.3f;

    std::vector<AnimationClipRef> clips;
    bool unscaled_time = false;

    void frame() override;
    void deactivated() override;

    // An unknown name is a scene mistake: it is logged and nothing changes.
    void play(const std::string& name);
    void cross_fade(const std::string& name);
    void cross_fade_over(const std::string& name, float fade_seconds);
    void stop();

    // 0 for a clip it does not have.
    float clip_length(const std::string& name) const;
    // "" when no clip is playing.
    std::string playing_clip() const;
    bool is_playing() const { return player_.is_playing(); }
    AnimationClip* find_clip(std::string_view name) const;

private:
    AnimationClipRef named(const std::string& name);

    ClipPlayer player_;
};

}  // namespace engine
