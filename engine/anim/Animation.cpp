/*
 * Finds clips by name in the component's list and leaves their playback to a ClipPlayer, which
 * frame() moves on by one clock step. Requests to play go through named(), which logs a miss;
 * plain questions go through find_clip(), which stays silent.
 */
#include "engine/anim/Animation.h"

#include "engine/core/World.h"

namespace engine {

ENGINE_DESCRIBE(Animation) {
    t.field(ENGINE_NAMED(clips))
        .field(ENGINE_NAMED(unscaled_time))
        .operation(ENGINE_NAMED(play))
        .operation(ENGINE_NAMED(cross_fade))
        .operation(ENGINE_NAMED(stop))
        .operation(ENGINE_NAMED(clip_length))
        .operation(ENGINE_NAMED(playing_clip))
        .bindings("clip events", [](const Animation& animation) {
            std::vector<BindingView> views;
            for (const AnimationClipRef& clip : animation.clips) {
                // Empty entries in the list are allowed and skipped here, as in the lookups by
                // name.
                if (!clip) continue;
                for (BindingView& view : event_bindings(*clip, animation.object())) {
                    views.push_back(std::move(view));
                }
            }
            return views;
        });
}

void Animation::frame() {
    const Clock& clock = world().clock();
    // Exactly one of the two steps is used, chosen anew each frame, so the flag can change during
    // playback.
    player_.advance(unscaled_time ? clock.unscaled_step() : clock.scaled_step());
}

void Animation::deactivated() {
    player_.stop();
}

void Animation::play(const std::string& name) {
    if (AnimationClipRef clip = named(name)) player_.play(std::move(clip), object());
}

void Animation::cross_fade(const std::string& name) {
    cross_fade_over(name, default_fade_seconds);
}

void Animation::cross_fade_over(const std::string& name, float fade_seconds) {
    if (AnimationClipRef clip = named(name)) {
        player_.cross_fade(std::move(clip), object(), fade_seconds);
    }
}

void Animation::stop() {
    player_.stop();
}

float Animation::clip_length(const std::string& name) const {
    // Asking for the length of an unknown clip logs nothing.
    const AnimationClip* clip = find_clip(name);
    return clip ? clip->length() : 0.0f;
}

std::string Animation::playing_clip() const {
    // The player is asked whether it is playing before its clip is dereferenced.
    return player_.is_playing() ? player_.clip()->name() : std::string();
}

AnimationClip* Animation::find_clip(std::string_view name) const {
    for (const AnimationClipRef& clip : clips) {
        if (clip && clip->name() == name) return clip.get();
    }
    return nullptr;
}

// Hands out the shared reference, not a bare pointer, because the player takes a reference. If two
// clips have the same name, the first in the list wins.
AnimationClipRef Animation::named(const std::string& name) {
    for (const AnimationClipRef& clip : clips) {
        if (clip && clip->name() == name) return clip;
    }
    world().log().error("no animation clip \"" + name + "\" on " + object().name());
    return nullptr;
}

}  // namespace engine
