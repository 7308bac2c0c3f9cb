#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace app {

// Plays the start of the game as a person at the screen would: answers the consent question by
// tapping its agree button, then watches. After each frame it says what changed, one line per
// event: a scene loaded, the consent question asked and answered, the loading bar full.
class Autopilot {
public:
    explicit Autopilot(engine::World& world) : world_(world) {}

    // What happened since the last look; taps agree when the question is showing.
    std::vector<std::string> look();

private:
    void look_at_scene(std::vector<std::string>& events);
    void look_at_dialog(std::vector<std::string>& events);
    void answer_consent();
    void look_at_bar(std::vector<std::string>& events);
    bool bar_is_full() const;
    std::string stored_answer() const;
    engine::SceneObject* active_object(std::string_view name) const;

    engine::World& world_;
    std::optional<std::string> scene_;
    bool dialog_showing_ = false;
    bool bar_reported_ = false;
    std::optional<std::uint64_t> tapped_at_frame_;
};

}  // namespace app
