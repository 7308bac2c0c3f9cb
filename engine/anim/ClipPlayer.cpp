/*
 * Binds each track of a clip to the object it moves, then on an advance samples the curves, writes
 * the properties and sends the events that have come due. Starting a clip looks the objects up
 * once and records the value each property holds then; posing blends from those values to the
 * sampled ones. Entries of bindings_ run parallel to the clip's tracks and point into targets_,
 * which has one entry per object.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

SceneObject* find_target(SceneObject& root, const std::string& path) {
    return path.empty() ? &root : root.find_child(path);
}

int rotation_axis(AnimatedProperty property) {
    return static_cast<int>(property) - static_cast<int>(AnimatedProperty::rotation_x);
}

}  // namespace

void ClipPlayer::play(AnimationClipRef clip, SceneObject& root) {
    start(std::move(clip), root, 0.0f);
}

void ClipPlayer::cross_fade(AnimationClipRef clip, SceneObject& root, float fade_seconds) {
    const bool blends = playing_ && std::isfinite(fade_seconds);
    start(std::move(clip), root, blends ? fade_seconds : 0.0f);
}

void ClipPlayer::stop() {
    playing_ = false;
}

void ClipPlayer::start(AnimationClipRef clip, SceneObject& root, float fade_seconds) {
    // Raised on each start, so an event loop still running for the old clip sees that it was
    // replaced and returns.
    ++generation_;
    clip_ = std::move(clip);
    root_ = &root;
    time_ = 0.0f;
    fade_seconds_ = std::max(fade_seconds, 0.0f);
    faded_ = 0.0f;
    next_event_ = 0;
    playing_ = clip_ != nullptr;
    targets_.clear();
    bindings_.clear();
    if (!clip_) return;
    for (const AnimationTrack& track : clip_->tracks()) {
        SceneObject* object = find_target(root, track.path);
        if (!object) {
            // The placeholder keeps binding i in step with track i, which pose relies on.
            bindings_.push_back({no_target, 0.0f});
            continue;
        }
        // Tracks of one object share a target, so its separate rotation axes end up in one set of
        // angles.
        auto same = std::find_if(targets_.begin(), targets_.end(),
                                 [object](const Target& t) { return t.object.get() == object; });
        if (same == targets_.end()) {
            // Starting from the current angles keeps an axis that has no track at the turn it
            // already had.
            targets_.push_back({object, rotation_angles(*object), false});
            same = targets_.end() - 1;
        }
        same->turns = same->turns || is_rotation(track.property);
        bindings_.push_back({static_cast<std::size_t>(same - targets_.begin()),
                             read_property(*object, track.property)});
    }
}

void ClipPlayer::advance(float seconds) {
    if (!playing_ || !root_ || !std::isfinite(seconds) || seconds < 0.0f) return;
    const float length = clip_->length();
    // A looping clip of length 0 counts as not wrapping and finishes at once, as fmod by 0 gives
    // no number.
    const bool wraps = clip_->loops() && length > 0.0f;
    float next = time_ + seconds;
    bool finished = false;
    bool wrapped = false;
    if (wraps && next >= length) {
        // With length 2, time 1.5 and a step of 1, playback goes on at 0.5.
        next = std::fmod(next, length);
        wrapped = true;
    } else if (!wraps && next >= length) {
        next = length;
        finished = true;
    }
    faded_ += seconds;
    time_ = next;
    pose();
    const std::uint64_t generation = generation_;
    if (wrapped) {
        // The rest of the old pass goes out first, then the events from the start of the list up
        // to the new time.
        send_events_up_to(length);
        if (generation != generation_) return;
        next_event_ = 0;
    }
    send_events_up_to(time_);
    // A receiver may have started another clip, whose playing_ must not be cleared because the old
    // one finished.
    if (generation == generation_ && finished) playing_ = false;
}

float ClipPlayer::fade_weight() const {
    // Half a second into a fade of 2 gives 0.25; without a fade the weight is 1, which also avoids
    // dividing by 0.
    return fade_seconds_ > 0.0f ? std::min(faded_ / fade_seconds_, 1.0f) : 1.0f;
}

void ClipPlayer::pose() {
    const float weight = fade_weight();
    const auto& tracks = clip_->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Binding& binding = bindings_[i];
        if (binding.target == no_target) continue;
        Target& target = targets_[binding.target];
        SceneObject* object = target.object.get();
        if (!object) continue;
        const float sampled = tracks[i].curve.evaluate(time_);
        // From 10 towards a sampled 30 at weight 0.25 gives 15.
        const float value = binding.fade_from + (sampled - binding.fade_from) * weight;
        if (is_rotation(tracks[i].property)) {
            // Angles are only gathered here and written once per object after the loop, when every
            // axis is known.
            target.angles[rotation_axis(tracks[i].property)] = value;
        } else {
            write_property(*object, tracks[i].property, value);
        }
    }
    for (Target& target : targets_) {
        if (target.turns && target.object) set_rotation_angles(*target.object, target.angles);
    }
}

void ClipPlayer::send_events_up_to(float time) {
    const std::uint64_t generation = generation_;
    // Held here, as a receiver may replace the clip while its event is being sent.
    const AnimationClipRef clip = clip_;
    const auto& events = clip->events();
    while (next_event_ < events.size() && events[next_event_].time <= time) {
        // The index moves on before the message is sent, so a receiver that advances this player
        // does not get the same event again.
        const AnimationEvent& event = events[next_event_++];
        SceneObject* root = root_.get();
        if (!root) return;
        root->send_message(event.message);
        // The message may have started another clip on this player.
        if (generation != generation_) return;
    }
}

}  // namespace engine
