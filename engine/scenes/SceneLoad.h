#pragma once

#include <string>

namespace engine {

// A scene loading in the background. While activation is held back the progress climbs from 0
// and rests at exactly 0.9 once everything but the switch is done; once activation is allowed
// the switch happens at the start of the next frame and the load is done.
class SceneLoad {
public:
    SceneLoad(std::string scene_name, int build_index, int preparation_frames)
        : scene_name_(std::move(scene_name)),
          build_index_(build_index),
          frames_needed_(preparation_frames) {}

    const std::string& scene_name() const { return scene_name_; }
    int build_index() const { return build_index_; }
    float progress() const;
    bool is_done() const { return done_; }
    bool is_prepared() const { return frames_spent_ >= frames_needed_; }

    bool activation_allowed() const { return activation_allowed_; }
    void set_activation_allowed(bool allowed) { activation_allowed_ = allowed; }

    void prepare_one_frame();
    void mark_done() { done_ = true; }

private:
    std::string scene_name_;
    int build_index_;
    int frames_needed_;
    int frames_spent_ = 0;
    bool activation_allowed_ = true;
    bool done_ = false;
};

}  // namespace engine
